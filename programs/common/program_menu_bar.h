#pragma once
// The menu bar of every calculation program's main window, in one order: File (Open, Save, Save
// As, the four recent files hidden until the list is shown, Exit), then the program's own menus,
// then Print, the launcher and Help (contents, search, about). Every menu and item carries its
// object name, so the commands are connected to it by name. Exit closes the main window, which
// ends the program without asking.

#include <array>
#include <vector>

#include "platform/qt/menu_bar_table.h"

class QMainWindow;

namespace stiffener::common {

// The captions the recent-file items carry until the list names them.
using RecentFilePlaceholders = std::array<const char*, 4>;
inline constexpr RecentFilePlaceholders kRecentFilePlaceholders{"RecentFile1", "RecentFile2", "RecentFile3",
                                                                "RecentFile4"};
inline constexpr RecentFilePlaceholders kOldFilePlaceholders{"oldfile1", "oldfile2", "oldfile3", "oldfile4"};

// What differs from one program's menu bar to another's.
struct ProgramMenuBar {
  RecentFilePlaceholders recentFiles;
  const char* exitSeparator;                 // the object name of the line above Exit
  std::vector<platform::MenuSpec> ownMenus;  // between File and Print
  const char* helpSearchCaption;
  const char* aboutCaption;
};

// The whole bar as a table, in the order the menus stand.
std::vector<platform::MenuSpec> ProgramMenus(const ProgramMenuBar& bar);

// Adds the bar's menus to the window and connects Exit to closing it.
void BuildProgramMenuBar(QMainWindow& window, const ProgramMenuBar& bar);

}  // namespace stiffener::common
