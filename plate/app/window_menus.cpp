// The menu bar of the main window. Every item carries its object name, so the file, print, help
// and launcher commands are connected to it by name.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string_view>
#include <vector>

#include "plate/app/fenra1_window.h"

namespace fenra1 {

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
        {"mnuspace", "-"},
        {"mnuexit", "&Exit"}}},
      {"mnuprint", "&Print", {}},
      {"mnukaldur", "&KALDUR - NORSOK", {}},
      {"mnuhelp",
       "&Help",
       {{"mnuhelpcont", "&Contents"},
        {"mnuhelpsearch", "&Search for Help On ..."},
        {"line", "-"},
        {"mnuabout", "&About FENRA1"}}},
  };
  return spec;
}

}  // namespace

void Fenra1Window::buildMenus() {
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
      if (std::string_view(item.caption) == "-") {
        action->setSeparator(true);
      } else {
        action->setText(item.caption);
      }
      action->setVisible(!item.hidden);
      m->addAction(action);
    }
  }
  // Exit closes the main window, which ends the program without asking.
  connect(menuAction("mnuexit"), &QAction::triggered, this, &QWidget::close);
}

}  // namespace fenra1
