// The menu bar of the main window. Every item carries its object name, so the commands of the
// file, material, profile, database, print, help and launcher parts are connected to it by name.
#include <QAction>

#include "girder/app/durva/durva_window.h"
#include "platform/qt/menu_bar_table.h"

namespace durva {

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
        {"mnurecentfile1", "oldfile1", true},
        {"mnurecentfile2", "oldfile2", true},
        {"mnurecentfile3", "oldfile3", true},
        {"mnurecentfile4", "oldfile4", true},
        {"spacer", "-"},
        {"mnuexit", "&Exit"}}},
      {"mnumat", "&Material", {}},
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
       {{"mnudatabase", "&Open Database"}, {"mnuolddatabase", "&Back to opened Database", true}}},
      {"mnuprint", "&Print", {}},
      {"mnukaldur", "&KALDUR - NORSOK", {}},
      {"mnuhelp",
       "&Help",
       {{"mnuhelpcont", "&Contents"},
        {"mnuhelpsearch", "&Search for Help On . . . "},
        {"line", "-"},
        {"mnuabout", "&About DURVA"}}},
  };
  return spec;
}

}  // namespace

void DurvaWindow::buildMenus() {
  platform::BuildMenuBar(*this, menuBarSpec());
  // Exit closes the main window, which ends the program without asking.
  connect(menuAction("mnuexit"), &QAction::triggered, this, &QWidget::close);
}

}  // namespace durva
