// The menu bar of the main window. Every item carries its object name, so the file, print, help
// and launcher commands are connected to it by name.
#include "plate/app/fenra1_window.h"
#include "programs/common/program_menu_bar.h"

namespace fenra1 {

void Fenra1Window::buildMenus() {
  stiffener::common::BuildProgramMenuBar(*this, {.recentFiles = stiffener::common::kOldFilePlaceholders,
                                                 .exitSeparator = "mnuspace",
                                                 .ownMenus = {},
                                                 .helpSearchCaption = "&Search for Help On ...",
                                                 .aboutCaption = "&About FENRA1"});
}

}  // namespace fenra1
