#include "stiffener/report/report_header.h"

#include "platform/core/number_parse.h"

namespace report {

double DateLabelX(const platform::DrawTarget& page, const ReportLayout& layout,
                  const std::string& date) {
  return platform::toInt16Rounded(layout.ruleEnd() - page.textWidth("Date:   " + date));
}

std::string HeaderTime(int hour, int minute) {
  return std::to_string(hour) + ":" + std::to_string(minute);
}

void PrintHeaderRows(platform::DrawTarget& page, const ReportLayout& layout, double row,
                     const HeaderTexts& texts, const platform::Clock& clock) {
  const std::string date = clock.shortDate();
  const double dateX = DateLabelX(page, layout, date);
  page.setFontSize(layout.fontSize);

  const double valueX = layout.leftMargin + page.textWidth("Identification:") + 2;
  const double dateValueX = dateX + page.textWidth("Date:  ");
  const double L = layout.leftMargin;

  PrintAt(page, L, row, "Project: ");
  PrintAt(page, valueX, row, texts.project);
  PrintAt(page, dateX, row, "Date:  ");
  PrintAt(page, dateValueX, row, date);

  row += 1;
  PrintAt(page, L, row, "Identification:");
  PrintAt(page, valueX, row, texts.ident);
  PrintAt(page, dateX, row, "Time:");
  PrintAt(page, dateValueX, row, HeaderTime(clock.hour(), clock.minute()));

  row += 1;
  PrintAt(page, L, row, "Filename:");
  PrintAt(page, valueX, row, texts.fileName);
}

}  // namespace report
