#pragma once
// The header lines of the stiffener and girder reports, below the title box: project,
// identification and file name at the left, date and time at the right.

#include <string>

#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/report/report_layout.h"

namespace report {

struct HeaderTexts {
  std::string project;
  std::string ident;
  std::string fileName;  // printed as it is: paths are case-sensitive
};

// The x of the "Date:" and "Time:" labels: the date line, measured with three blanks after the
// colon in the font in force, ends at the rule end; rounded to a whole unit, halves to even.
// So a longer date text moves both labels to the left.
double DateLabelX(const platform::DrawTarget& page, const ReportLayout& layout,
                  const std::string& date);

// The time as the header prints it: hour, ":" and minute without leading zeros (9:5).
std::string HeaderTime(int hour, int minute);

// Prints the three header rows from `row` on. Call it while the title font (fontSize + 1) is in
// force: the date position is measured in it; the rows are printed in the body font, which stays
// set afterwards.
void PrintHeaderRows(platform::DrawTarget& page, const ReportLayout& layout, double row,
                     const HeaderTexts& texts, const platform::Clock& clock);

}  // namespace report
