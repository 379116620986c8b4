// The menu bar of the main window. Every item carries its object name, so the file, print, help
// and launcher commands are connected to it by name.
#include "freeedgeplate/app/fenra2_window.h"
#include "programs/common/program_menu_bar.h"

namespace fenra2 {

void Fenra2Window::buildMenus() {
  stiffener::common::BuildProgramMenuBar(*this, {.recentFiles = stiffener::common::kRecentFilePlaceholders,
                                                 .exitSeparator = "spacer",
                                                 .ownMenus = {},
                                                 .helpSearchCaption = "&Search for Help On ...",
                                                 .aboutCaption = "&About FENRA2"});
}

}  // namespace fenra2
