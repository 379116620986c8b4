// The menu bar of the main window. Every item carries its object name, so the commands of the
// file, material, profile, database, print, help and launcher parts are connected to it by name.
#include "girder/app/durva_window.h"
#include "programs/common/program_menu_bar.h"

namespace durva {

// Hands this window and one nested table to the shared builder and connects no command itself.
// Captions repeat between the two profile menus, so only the object name tells the items apart:
// "&L-table" is mnugirderl under the girder and mnustiffenerl under the stiffener. Changing a
// caption is therefore harmless to a lookup by name, while changing a name is not.
void DurvaWindow::buildMenus() {
  // The designated initialisers must stay in the order in which the options type declares its
  // members, or the call does not compile. In a caption, & marks the Alt key letter, which should
  // be unique within its menu: L-table takes L, so L-built-up goes without one, and likewise for T
  // and Flatbar.
  stiffener::common::BuildProgramMenuBar(
      *this, {.recentFiles = stiffener::common::kOldFilePlaceholders,
              .exitSeparator = "spacer",
              .ownMenus = {{"mnumat", "&Material", {}},
                           {"mnugirder",
                            "&Girder profile",
                            {{"mnugirderl", "&L-table"},
                             {"mnugirderlb", "L-built-up"},
                             {"mnugirdert", "&T-table"},
                             {"mnugirdertb", "T-built-up"},
                             {"mnugirderf", "&Flatbar-table"},
                             {"mnugirderfb", "Flatbar-built-up"},
                             {"mnugirderhp", "&HP-table"},
                             {"mnugirderrhs", "&RHS"},
                             {"mnugirderusp", "&U-profile"}}},
                           {"mnustiffener",
                            "&Stiffener profile",
                            {{"mnustiffenerl", "&L-table"},
                             {"mnustiffenerlb", "L-built-up"},
                             {"mnustiffenert", "&T-table"},
                             {"mnustiffenertb", "T-built-up"},
                             {"mnustiffenrf", "&Flatbar-table"},
                             {"mnustiffenerfb", "Flatbar-built-up"},
                             {"mnustiffenerhp", "&HP-table"},
                             {"mnustiffenerrhs", "&RHS"},
                             {"mnustiffenerusp", "&U-profile"},
                             {"mnustiffeneri", "&I-profile"}}},
                           {"mnudb",
                            "&Database",
                            {{"mnudatabase", "&Open Database"}, {"mnuolddatabase", "&Back to opened Database", true}}}},
              .helpSearchCaption = "&Search for Help On . . . ",
              .aboutCaption = "&About DURVA"});
}

}  // namespace durva
