// A menu bar built from a table: menus and bar items in the table's order, each with its object
// name, separators for "-", and hidden items present but not visible.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "platform/qt/menu_bar_table.h"

namespace platform {
namespace {

TEST(MenuBarTable, BuildsMenusAndBarItemsInTheTablesOrder) {
  QMainWindow window;
  BuildMenuBar(window, {{"mnufile",
                         "&File",
                         {{"mnuopen", "&Open"}, {"mnurecent0", "-", true}, {"mnurecent1", "Recent1", true},
                          {"spacer", "-"}, {"mnuexit", "&Exit"}}},
                        {"mnuprint", "&Print", {}}});

  const QList<QAction*> bar = window.menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  QMenu* file = bar[0]->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->objectName(), "mnufile");
  EXPECT_EQ(file->title(), "&File");
  EXPECT_EQ(bar[1]->menu(), nullptr);  // a bar item that runs its command itself
  EXPECT_EQ(bar[1]->objectName(), "mnuprint");
  EXPECT_EQ(bar[1]->text(), "&Print");

  struct Expected {
    const char* name;
    bool separator;
    bool visible;
    const char* text;
  };
  const Expected expected[] = {{"mnuopen", false, true, "&Open"},
                               {"mnurecent0", true, false, ""},
                               {"mnurecent1", false, false, "Recent1"},
                               {"spacer", true, true, ""},
                               {"mnuexit", false, true, "&Exit"}};
  const QList<QAction*> items = file->actions();
  ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(expected)));
  for (qsizetype i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(items[i]->objectName(), expected[i].name);
    EXPECT_EQ(items[i]->isSeparator(), expected[i].separator);
    EXPECT_EQ(items[i]->isVisible(), expected[i].visible);
    EXPECT_EQ(items[i]->text(), expected[i].text);
    EXPECT_EQ(items[i]->parent(), &window);
  }
}

}  // namespace
}  // namespace platform
