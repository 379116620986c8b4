#pragma once
// Opens the stiffener program's profile dialog of the case's ProfileType: builds it from the
// profile type table, centres it over the main window, loads it (which already applies the type
// and recalculates), ties its boxes, list and OK button to the case, and runs it modally.

#include "stiffener/profiles/dialog/dialog_host.h"

namespace stiffener {

// Returns the dialog's result code (QDialog::Rejected at once for a type code outside 0 to 9).
int RunStiffenerProfileDialog(const DialogHost& host);

}  // namespace stiffener
