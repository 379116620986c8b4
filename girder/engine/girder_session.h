#pragma once
// The girder program's state for the life of the process: the case record, the program-wide
// values beside it, the tables read at start-up and the ports through which the engine reaches
// the main window and the message box.

#include <cstdint>
#include <functional>
#include <string>

#include "girder/engine/girder_case.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/engine/grade_table.h"
#include "stiffener/engine/profile_catalogue.h"

namespace girder {

inline constexpr const char* kNewFile = "New File";

struct GirderSession {
  GirderCase record;

  std::string CurrentFile = kNewFile;  // shown in the caption after "DURVA: "
  std::string AppFolder;     // folder of the program file: data tables and help are read here
  std::string DialogFolder;  // initial folder of the Open and Save As dialogs
  int DecimalSeparatorFlag = 0;  // 0 when the system writes the point
  // 1 when the last calculation failed (a zero divisor, a negative root, a non-finite value, the
  // axial force at or above the Euler force, or any other error inside the run), else 0.
  std::int16_t CalculationError = 0;
  // The message naming the failure of the last run; empty when it succeeded.
  std::string CalculationFailure;

  stiffener::GradeTable plateGrades;   // matpl.dat
  stiffener::GradeTable girderGrades;  // matst.dat
  stiffener::ProfileCatalogue catalogue;

  platform::ViewPort* mainForm = nullptr;  // MainFormRef: the main window's controls by name
  platform::Notifier* notifier = nullptr;
  // The window's ShowProject: rewrites every input control from the case. The effective-width
  // method 2 runs it inside the calculation; unset (headless) it is skipped.
  std::function<void(GirderSession&)> showProject;

  char decimalSeparator() const { return DecimalSeparatorFlag == 0 ? '.' : ','; }
};

// The start-up state: the case's defaults, CurrentFile "New File" and no calculation error.
// Leaves the folders, the tables, the ports and the decimal separator alone.
void SetDefaults(GirderSession& session);

}  // namespace girder
