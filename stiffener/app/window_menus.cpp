// The menu bar of the main window. Every item carries its object name, so the commands of the
// file, dialog, database, print, help and launcher parts are connected to it by name.
#include "programs/common/program_menu_bar.h"
#include "stiffener/app/tavro_window.h"

namespace tavro {

void TavroWindow::buildMenus() {
  stiffener::common::BuildProgramMenuBar(
      *this, {.recentFiles = stiffener::common::kRecentFilePlaceholders,
              .exitSeparator = "spacer",
              .ownMenus = {{"mnumat", "&Material", {}},
                           {"mnustiff",
                            "&Stiffener profile",
                            {{"mnustiffl", "&L-table"},
                             {"mnustifflb", "L-built-up"},
                             {"mnustifft", "&T-table"},
                             {"mnustifftb", "T-built-up"},
                             {"mnustifff", "&Flatbar-table"},
                             {"mnustifffb", "Flatbar-built-up"},
                             {"mnustiffhp", "&HP-table"},
                             {"mnustiffrhs", "&RHS"},
                             {"mnustiffusp", "&U-profile"},
                             {"mnustiffib", "I-built-up"}}},
                           {"mnudb",
                            "&Database",
                            {{"mnudatabase", "&Open Database"}, {"mnuolddatabase", "&Back to opened Database", true}}}},
              .helpSearchCaption = "&Search for Help On . . . ",
              .aboutCaption = "&About TAVRO"});
}

}  // namespace tavro
