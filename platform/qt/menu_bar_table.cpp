#include "platform/qt/menu_bar_table.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

namespace platform {

void BuildMenuBar(QMainWindow& window, const std::vector<MenuSpec>& menus) {
  QMenuBar* bar = window.menuBar();
  for (const MenuSpec& spec : menus) {
    if (spec.items.empty()) {
      auto* action = new QAction(spec.caption, &window);
      action->setObjectName(spec.name);
      bar->addAction(action);
      continue;
    }
    auto* m = new QMenu(spec.caption, &window);
    m->setObjectName(spec.name);
    bar->addMenu(m);
    for (const MenuItem& item : spec.items) {
      auto* action = new QAction(&window);
      action->setObjectName(item.name);
      if (std::string_view(item.caption) == "-") action->setSeparator(true);
      else action->setText(item.caption);
      action->setVisible(!item.hidden);
      m->addAction(action);
    }
  }
}

}  // namespace platform
