#pragma once
// The stiffener program's state for the life of the process: the case record, the program-wide
// values beside it, the tables read at start-up and the ports through which the engine reaches
// the main window and the message box.

#include <cstdint>
#include <string>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/engine/grade_table.h"
#include "stiffener/engine/profile_catalogue.h"
#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

inline constexpr const char* kNewFile = "New File";

struct StiffenerSession {
  StiffenerCase record;

  std::string CurrentFile = kNewFile;
  std::string AppFolder;     // folder of the program file: data tables and help are read here
  std::string DialogFolder;  // initial folder of the open and save dialogs
  int DecimalSeparatorFlag = 0;
  std::int16_t LateralPressureError = 0;
  std::int16_t EffectiveWidthError = 0;
  // 1 when the last calculation failed (a non-finite value, a division by zero, the axial force
  // at or above the Euler force, or any other error inside the run), else 0.
  std::int16_t CalculationError = 0;

  GradeTable plateGrades;
  GradeTable stiffenerGrades;
  ProfileCatalogue catalogue;

  platform::ViewPort* mainForm = nullptr;  // MainFormRef: the main window's controls by name
  platform::Notifier* notifier = nullptr;

  char decimalSeparator() const { return DecimalSeparatorFlag == 0 ? '.' : ','; }
};

// The start-up state: the case's defaults, CurrentFile "New File" and both calculation error
// flags cleared. Leaves the folders, the tables, the ports and the decimal separator alone.
void SetDefaults(StiffenerSession& session);

}  // namespace stiffener
