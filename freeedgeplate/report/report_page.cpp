#include "freeedgeplate/report/report_page.h"

#include <cmath>

#include "freeedgeplate/report/load_sketch.h"
#include "plate/report/plate_report_layout.h"
#include "platform/core/number_format.h"
#include "stiffener/report/report_header.h"
#include "stiffener/report/report_layout.h"

namespace freeedgeplate {

namespace {

using report::PrintAt;
using report::PrintOn;
using report::ReportLayout;

constexpr double kInputHeadingRow = 17;
constexpr double kSketchRow = kInputHeadingRow + 15;
constexpr double kOutputHeadingRow = 43;

// The columns of the quantity lines: symbol, "=" and the right end of the value.
struct ValueColumns {
  double margin = 0, symbol = 0, equals = 0, valueEnd = 0;
};

void PrintHeadingStyle(platform::DrawTarget& page, const ReportLayout& layout, double x, double y,
                       const char* text) {
  page.setFontSize(layout.fontSize + 1);
  page.setFontBold(true);
  page.setFontUnderline(true);
  page.setFontItalic(true);
  PrintAt(page, x, y, text);
  page.setFontSize(layout.fontSize);
  page.setFontBold(false);
  page.setFontUnderline(false);
  page.setFontItalic(false);
}

// Label, symbol, "=", the value ending at the value column, and two blanks and the unit.
void PrintValueLine(platform::DrawTarget& page, const ValueColumns& col, double row, const char* label,
                    const char* symbol, const std::string& value, const char* unit,
                    bool underlineValue = false) {
  if (*label) PrintAt(page, col.margin, row, label);
  PrintAt(page, col.symbol, row, symbol);
  PrintAt(page, col.equals, row, "=");
  if (underlineValue) page.setFontUnderline(true);
  PrintAt(page, col.valueEnd - page.textWidth(value), row, value);
  if (underlineValue) page.setFontUnderline(false);
  if (*unit) {
    PrintOn(page, "  ");
    PrintOn(page, unit);
  }
}

void PrintTitle(platform::DrawTarget& page, const ReportLayout& layout) {
  const double m = layout.leftMargin;
  const double H = layout.headerWidth();
  page.setForeColor({0, 0, 0});
  page.rectangle(m, 2, m + H, 10);

  auto centred = [&](double row, const char* text) {
    PrintAt(page, m + (H - page.textWidth(text)) / 2, row, text);
  };
  page.setFontSize(20);
  page.setFontBold(true);
  centred(3, "F E N R A 2");
  page.setFontSize(layout.fontSize + 1);
  page.setFontBold(false);
  centred(5, "Version 1.6");
  centred(6, "Buckling control of a simply supported plate with one free edge based on");
  centred(7, "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98");
}

void PrintProjectBlock(platform::DrawTarget& page, const ReportLayout& layout, const ReportContent& content,
                       const platform::Clock& clock) {
  const double m = layout.leftMargin;
  const double R = layout.ruleEnd();
  page.setFontSize(layout.fontSize - 1);
  const double I = m + page.textWidth("Identification:") + 2;
  const std::string date = clock.shortDate();
  const double D = R - page.textWidth("Date:   " + date);
  const double Dv = R - page.textWidth(date);

  PrintAt(page, m, 12, "Project: ");
  PrintAt(page, I, 12, content.c.project);
  PrintAt(page, D, 12, "Date:   ");
  PrintAt(page, Dv, 12, date);

  PrintAt(page, m, 13, "Identification:");
  PrintAt(page, I, 13, content.c.ident);
  PrintAt(page, D, 13, "Time:");
  PrintAt(page, Dv, 13, report::HeaderTime(clock.hour(), clock.minute()));

  PrintAt(page, m, 14, "Filename:");
  PrintAt(page, I, 14, content.currentFile);
}

ValueColumns InputColumns(platform::DrawTarget& page, const ReportLayout& layout) {
  ValueColumns col;
  col.margin = layout.leftMargin;
  col.symbol = layout.leftMargin + page.textWidth("Material yield stress:") + 4;
  col.equals = col.symbol + 8;
  col.valueEnd = std::nearbyint(col.equals + 17);  // halves to even
  return col;
}

void PrintInputBlock(platform::DrawTarget& page, const ReportLayout& layout, const ReportContent& content,
                     const ValueColumns& col) {
  const FreeEdgePlateCase& c = content.c;
  const char sep = content.decimalSeparator;
  using platform::formatPattern;
  PrintAt(page, col.margin, 33, "Material:");
  PrintAt(page, col.valueEnd - page.textWidth(content.gradeName), 33, content.gradeName);
  PrintValueLine(page, col, 34, "Material yield stress", "fy", formatPattern(static_cast<double>(c.fy), "###", sep), "MPa");
  PrintValueLine(page, col, 35, "Material Factor", "gm", formatPattern(c.gm, "#.00", sep), "");
  PrintValueLine(page, col, 36, "Youngs modulus", "E", formatPattern(static_cast<double>(c.E), "0.00E+0", sep), "MPa");
  PrintValueLine(page, col, 37, "Plate geometry", "s", formatPattern(c.s, "#####", sep), "mm");
  PrintValueLine(page, col, 38, "", "t", formatPattern(c.t, "##0.0", sep), "mm");
  PrintValueLine(page, col, 39, "Plate stress", "Sigx", formatPattern(c.Sigx, "###0.0", sep), "MPa");
}

void PrintOutputBlock(platform::DrawTarget& page, const ReportLayout& layout, const ReportContent& content,
                      const ValueColumns& col) {
  const FreeEdgePlateCase& c = content.c;
  const char sep = content.decimalSeparator;
  using platform::formatPattern;
  PrintHeadingStyle(page, layout, col.margin, kOutputHeadingRow, "OUTPUT: ");
  PrintOn(page, " (Permissible Usage Factor; UF<=1.0)");
  PrintValueLine(page, col, 46, "Reduction factor", "Cx", formatPattern(c.Cx, "#0.00", sep), "");
  PrintValueLine(page, col, 47, "Reduced slenderness", "lamdap", formatPattern(c.lambda_p, "#0.00", sep), "");
  PrintValueLine(page, col, 48, "Buckling resistance", "Sigxrd", formatPattern(c.Sigxrd, "#0.0", sep), "MPa");
  PrintValueLine(page, col, 50, "Usage Factor", "UF", formatPattern(c.UF, "#0.00", sep), "", true);
  // A check that failed says so on the page, never only by a dash, and names its failure whole:
  // a long one wraps onto the free rows below, within the rules.
  if (content.outcome.failed) {
    report::PrintWrapped(page, col.margin, 52, layout.ruleEnd() - col.margin, CalculationErrorText(content.outcome));
  }
}

}  // namespace

void PrintReportPage(platform::DrawTarget& page, std::int16_t columns, const ReportContent& content,
                     const platform::Clock& clock) {
  const ReportLayout layout = plate::PlateReportLayout(columns);
  // Every copy is a job of its own: the report font is set on each.
  page.setFontName(report::kReportFontName);
  page.setScale(0, 0, layout.pageColumns, layout.pageRows);
  page.setDrawWidth(layout.lineWidth + 2);

  PrintTitle(page, layout);
  PrintProjectBlock(page, layout, content, clock);

  PrintHeadingStyle(page, layout, layout.leftMargin, kInputHeadingRow, "INPUT:");
  const ValueColumns col = InputColumns(page, layout);
  PrintInputBlock(page, layout, content, col);
  PrintOutputBlock(page, layout, content, col);

  // The sketch fills the free rows between the INPUT heading and the first input line.
  page.setFontSize(layout.fontSize - 1);
  page.setScaleRect(0, plate::kSketchScaleHeight, plate::kSketchScaleWidth, -plate::kSketchScaleHeight);
  DrawLoadSketch(page, plate::kSketchX, plate::SketchYAtRow(kSketchRow, layout.pageRows));
}

}  // namespace freeedgeplate
