#pragma once
// The report canvas that the stiffener and girder reports share: the page grid of 110 units
// across and 68 rows down, the layout values, and the forms of a printed line (headings, a
// quantity with its value right-aligned by measured width, rules, centred title lines).
// Every text is placed by setting the target's current position first; nothing relies on a line
// feed. Plain C++ on the DrawTarget port.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ports/draw_target.h"

namespace report {

// The report font; the Qt targets map it onto a metric-compatible free font.
inline constexpr const char* kReportFontName = "arial";

// The layout values of a report page, set at the start of every page.
struct ReportLayout {
  int lineWidth = 4;          // printer pen width of the rules; the title box uses lineWidth + 2
  double pageRows = 68;       // rows down the page (height of the user scale)
  std::int16_t pageColumns = 110;  // units across the page (width of the user scale)
  double leftMargin = 11.0;   // x of the left-hand labels and left end of the rules
  float fontSize = 10.0f;     // body font size in points

  // Width over which the title lines are centred, starting at the left margin.
  double headerWidth() const { return pageColumns - 1.5 * leftMargin; }
  // Right end of the full-width rules; the date line is aligned against it.
  double ruleEnd() const { return pageColumns - 0.5 * leftMargin; }
};

// The page set-up of both reports: the report font at the body size, the page grid as the user
// scale (y down), and the pen width of the title box.
void SetUpReportPage(platform::DrawTarget& page, const ReportLayout& layout);

// Prints a text with its top-left corner at (x, y), keeping the position behind it.
void PrintAt(platform::DrawTarget& page, double x, double y, std::string_view text);
// Prints a text directly behind the current position, keeping the position behind it.
void PrintOn(platform::DrawTarget& page, std::string_view text);
// Prints a text so that its right end lies at endX, by its measured width in the current font.
void PrintRightAligned(platform::DrawTarget& page, double endX, double y, std::string_view text);

// Block heading: bold, italic and underlined, the position kept behind it, all three off again.
void PrintHeading(platform::DrawTarget& page, double x, double y, std::string_view text);
// Sub-heading: underlined only, the position kept behind it, underline off again.
void PrintSubHeading(platform::DrawTarget& page, double x, double y, std::string_view text);

// A title line centred over the title box (from the left margin across headerWidth()).
void PrintCentred(platform::DrawTarget& page, const ReportLayout& layout, double row,
                  std::string_view text);

// A full-width rule half a row below the given row, from the left margin to ruleEnd(), with the
// pen width the page has set.
void PrintRule(platform::DrawTarget& page, const ReportLayout& layout, double row);

// Where the pieces of one quantity line stand. A symbol x below 0 means the line has no symbol.
struct QuantityColumns {
  double label = 0;
  double symbol = -1;
  double equals = 0;
  double valueEnd = 0;
};

// The text in lines no wider than `width` in the target's current font, broken at blanks; a
// single word wider than that keeps a line of its own. The lines joined by one blank give the
// text again.
std::vector<std::string> WrapToWidth(const platform::DrawTarget& page, std::string_view text,
                                     double width);

// A text printed whole from (x, row) on: wrapped to `width`, one line a row. Returns the row of
// the last line.
double PrintWrapped(platform::DrawTarget& page, double x, double row, double width,
                    std::string_view text);

// One quantity line: label, symbol, "=", the value text ending at the value end, then, where a
// unit is given, one blank and the unit. The position stays behind the last text.
void PrintQuantity(platform::DrawTarget& page, const QuantityColumns& columns, double row,
                   std::string_view label, std::string_view symbol, std::string_view value,
                   std::string_view unit = {});

// A bare number as the report prints it: the sign's place (a blank, or the minus sign), the
// digits, one trailing blank: 1 prints as " 1 ", -2 as "-2 ".
std::string NumberForm(double value, char decimalSeparator = '.');

}  // namespace report
