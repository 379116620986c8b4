// The menu bar of the main window. Every item carries its object name, so the commands of the
// file, material, profile, database, print, help and launcher parts are connected to it by name.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

#include "girder/app/durva/durva_window.h"

namespace durva {

namespace {

struct MenuItem {
  const char* name;
  const char* caption;  // "-" for a separator line
  bool hidden = false;
};

struct MenuSpec {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;  // empty: an item of the bar that runs its command itself
};

const std::vector<MenuSpec>& menuBarSpec() {
  static const std::vector<MenuSpec> spec = {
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
  QMenuBar* bar = menuBar();
  for (const MenuSpec& spec : menuBarSpec()) {
    if (spec.items.empty()) {
      auto* action = new QAction(spec.caption, this);
      action->setObjectName(spec.name);
      bar->addAction(action);
      continue;
    }
    auto* m = new QMenu(spec.caption, this);
    m->setObjectName(spec.name);
    bar->addMenu(m);
    for (const MenuItem& item : spec.items) {
      auto* action = new QAction(this);
      action->setObjectName(item.name);
      if (std::string_view(item.caption) == "-") action->setSeparator(true);
      else action->setText(item.caption);
      action->setVisible(!item.hidden);
      m->addAction(action);
    }
  }
  // Exit closes the main window, which ends the program without asking.
  connect(menuAction("mnuexit"), &QAction::triggered, this, &QWidget::close);
}

}  // namespace durva
