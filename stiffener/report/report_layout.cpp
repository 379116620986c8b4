#include "stiffener/report/report_layout.h"

#include <cmath>

#include "platform/core/number_format.h"

namespace report {

void SetUpReportPage(platform::DrawTarget& page, const ReportLayout& layout) {
  platform::FontSpec font;
  font.name = kReportFontName;
  font.size = layout.fontSize;
  page.setFont(font);
  page.setScale(0, 0, layout.pageColumns, layout.pageRows);
  page.setScaleRect(0, 0, layout.pageColumns, layout.pageRows);
  page.setDrawWidth(layout.lineWidth + 2);
}

void PrintAt(platform::DrawTarget& page, double x, double y, std::string_view text) {
  page.setCurrentX(x);
  page.setCurrentY(y);
  page.print(text, true);
}

void PrintOn(platform::DrawTarget& page, std::string_view text) { page.print(text, true); }

void PrintRightAligned(platform::DrawTarget& page, double endX, double y, std::string_view text) {
  PrintAt(page, endX - page.textWidth(text), y, text);
}

void PrintHeading(platform::DrawTarget& page, double x, double y, std::string_view text) {
  auto font = page.font();
  font.italic = font.bold = font.underline = true;
  page.setFont(font);
  PrintAt(page, x, y, text);
  font.italic = font.bold = font.underline = false;
  page.setFont(font);
}

void PrintSubHeading(platform::DrawTarget& page, double x, double y, std::string_view text) {
  page.setFontUnderline(true);
  PrintAt(page, x, y, text);
  page.setFontUnderline(false);
}

void PrintCentred(platform::DrawTarget& page, const ReportLayout& layout, double row,
                  std::string_view text) {
  PrintAt(page, layout.leftMargin + (layout.headerWidth() - page.textWidth(text)) / 2, row, text);
}

void PrintRule(platform::DrawTarget& page, const ReportLayout& layout, double row) {
  page.line(layout.leftMargin, row + 0.5, layout.ruleEnd(), row + 0.5);
}

std::vector<std::string> WrapToWidth(const platform::DrawTarget& page, std::string_view text,
                                     double width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string word(text.substr(0, blank));
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && page.textWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

double PrintWrapped(platform::DrawTarget& page, double x, double row, double width,
                    std::string_view text) {
  const std::vector<std::string> lines = WrapToWidth(page, text, width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) row += 1;
    PrintAt(page, x, row, lines[i]);
  }
  return row;
}

void PrintQuantity(platform::DrawTarget& page, const QuantityColumns& columns, double row,
                   std::string_view label, std::string_view symbol, std::string_view value,
                   std::string_view unit) {
  if (!label.empty()) PrintAt(page, columns.label, row, label);
  if (columns.symbol >= 0 && !symbol.empty()) PrintAt(page, columns.symbol, row, symbol);
  PrintAt(page, columns.equals, row, "=");
  PrintRightAligned(page, columns.valueEnd, row, value);
  if (!unit.empty()) {
    PrintOn(page, " ");
    PrintOn(page, unit);
  }
}

std::string NumberForm(double value, char decimalSeparator) {
  if (std::isnan(value)) return " - ";
  std::string digits = platform::generalText(std::fabs(value), decimalSeparator);
  return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace report
