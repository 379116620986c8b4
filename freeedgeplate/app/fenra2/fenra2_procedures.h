#pragma once
// The outside services the main window uses at start-up, gathered so that a test can replace
// them: how the system writes 1.1, and the report grid measured on the printer.

#include <functional>

#include "freeedgeplate/report/report_page.h"
#include "platform/core/number_parse.h"

namespace fenra2 {

struct Fenra2Procedures {
  platform::SystemDecimalFormatter formatOnePointOne;
  std::function<freeedgeplate::ReportLayout()> measureReportLayout;
};

// The system's decimal text, and the grid measured on the default printer.
Fenra2Procedures DefaultFenra2Procedures();

}  // namespace fenra2
