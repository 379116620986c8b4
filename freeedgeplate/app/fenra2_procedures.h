#pragma once
// The outside services the main window uses at start-up, gathered so that a test can replace
// them: how the system writes 1.1, and the width of the report grid measured on the printer.

#include <functional>

#include <cstdint>
#include "platform/core/number_parse.h"

namespace fenra2 {

struct Fenra2Procedures {
  platform::SystemDecimalFormatter formatOnePointOne;
  std::function<std::int16_t()> measureReportColumns;
};

// The system's decimal text, and the grid measured on a printer with the default settings (the
// program measures on its print provider's printer instead).
Fenra2Procedures DefaultFenra2Procedures();

}  // namespace fenra2
