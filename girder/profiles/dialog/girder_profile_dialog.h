#pragma once
// Opens the girder program's profile dialog of the girder's or the stiffener's ProfileType (the
// menu item has set it): builds the dialog from its form, centres it over the main window, ties
// its boxes, list, options and OK button to the case, loads it (which applies the profile; a
// girder dialog also recalculates) and runs it modally.

#include "girder/profiles/dialog/girder_dialog_host.h"

namespace girder {

// Returns the dialog's result code (QDialog::Rejected at once for a type code outside 0 to 8).
int RunGirderProfileDialog(const GirderDialogHost& host);

// Returns the dialog's result code (QDialog::Rejected at once for a type code outside 0 to 9).
int RunStiffenerProfileDialog(const GirderDialogHost& host);

}  // namespace girder
