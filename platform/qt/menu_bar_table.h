#pragma once
// The menu bar of a main window built from a table of menus and their items. Every menu and item
// carries its object name, so the program's commands are connected to it by name.

#include <vector>

class QMainWindow;

namespace platform {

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

// Adds the menus in the table's order to the window's menu bar; the menus and actions belong to
// the window.
void BuildMenuBar(QMainWindow& window, const std::vector<MenuSpec>& menus);

}  // namespace platform
