// The menu bar of the main window. Every item carries its object name, so the commands of the
// file, dialog, database, print, help and launcher parts are connected to it by name.
#include <QAction>

#include "stiffener/app/tavro/tavro_window.h"
#include "platform/qt/menu_bar_table.h"

namespace tavro {

namespace {

const std::vector<platform::MenuSpec>& menuBarSpec() {
  static const std::vector<platform::MenuSpec> spec = {
      {"mnufile",
       "&File",
       {{"mnuopen", "&Open"},
        {"mnusave", "&Save"},
        {"mnusaveas", "Save &As"},
        // The recent files: a separator and four entries, hidden until the list is shown.
        {"mnurecentfile0", "-", true},
        {"mnurecentfile1", "RecentFile1", true},
        {"mnurecentfile2", "RecentFile2", true},
        {"mnurecentfile3", "RecentFile3", true},
        {"mnurecentfile4", "RecentFile4", true},
        {"spacer", "-"},
        {"mnuexit", "&Exit"}}},
      {"mnumat", "&Material", {}},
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
       {{"mnudatabase", "&Open Database"}, {"mnuolddatabase", "&Back to opened Database", true}}},
      {"mnuprint", "&Print", {}},
      {"mnukaldur", "&KALDUR - NORSOK", {}},
      {"mnuhelp",
       "&Help",
       {{"mnuhelpcont", "&Contents"},
        {"mnuhelpsearch", "&Search for Help On . . . "},
        {"line", "-"},
        {"mnuabout", "&About TAVRO"}}},
  };
  return spec;
}

}  // namespace

void TavroWindow::buildMenus() {
  platform::BuildMenuBar(*this, menuBarSpec());
  // Exit closes the main window, which ends the program without asking.
  connect(menuAction("mnuexit"), &QAction::triggered, this, &QWidget::close);
}

}  // namespace tavro
