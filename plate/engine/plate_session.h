#pragma once
// fenra1's state for the life of the process: the case record, the program-wide values beside
// it, the plate grade table read at start-up and the ports through which the engine reaches the
// main window and the message box.

#include <string>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "plate/engine/plate_case.h"
#include "stiffener/engine/grade_table.h"

namespace plate {

inline constexpr const char* kNewFile = "New File";
inline constexpr const char* kCaptionPrefix = "FENRA1: ";

struct PlateSession {
  PlateCase record;

  std::string CurrentFile = kNewFile;  // the open project file, "New File" until one is opened or saved
  std::string AppFolder;               // the program's folder: matpl.dat and the help are read here
  std::string DialogFolder;            // where the open and save-as dialogs start
  int DecimalSeparatorFlag = 0;        // 0: the system writes 1.1 with a point

  // Set when the last calculation failed (a value without meaning, a division by zero, the root
  // of a negative number); the message names the failure and the window shows it.
  bool CalculationError = false;
  std::string CalculationMessage;

  stiffener::GradeTable grades;  // matpl.dat

  platform::ViewPort* mainForm = nullptr;  // MainFormRef: the main window's controls by name
  platform::Notifier* notifier = nullptr;

  char decimalSeparator() const { return DecimalSeparatorFlag == 0 ? '.' : ','; }
};

// The start-up state: CurrentFile "New File", the case defaults and the error state cleared.
// Leaves the folders, the table, the ports and the decimal separator alone.
void SetDefaults(PlateSession& session);

// "FENRA1: " followed by CurrentFile.
std::string WindowCaption(const PlateSession& session);

}  // namespace plate
