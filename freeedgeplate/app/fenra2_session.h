#pragma once
// What the free-edge plate program holds for its whole run: the case with the outcome of its last
// calculation, the current file, the program and dialog folders, the decimal separator, the
// plate grade table and the report grid width measured at start-up.

#include <string>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/engine/free_edge_plate_case.h"
#include <cstdint>
#include "platform/core/number_parse.h"
#include "stiffener/engine/grade_table.h"

namespace fenra2 {

struct Fenra2Session {
  freeedgeplate::FreeEdgePlateCase record;
  freeedgeplate::CheckOutcome outcome;
  std::string CurrentFile = freeedgeplate::kNewFile;
  std::string AppFolder;
  std::string DialogFolder;
  int DecimalSeparatorFlag = 0;
  stiffener::GradeTable grades;  // matpl.dat
  std::int16_t reportColumns = 0;

  char decimalSeparator() const { return platform::displaySeparator(DecimalSeparatorFlag); }
};

}  // namespace fenra2
