#pragma once
// The clicks of a user at a program window in GUI tests: a menu item through the menu bar, a tab
// of a tab control, a button or an option. Each goes through the application's event handling, as
// a real click does, so that it counts as one user action.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace stiffener::testing {

// The menu bar's entry, then the item in the menu it opens (an entry without a menu is the item).
inline void ClickMenuItem(QMainWindow& window, QAction& item) {
  QMenuBar* bar = window.menuBar();
  QMenu* menu = nullptr;
  for (QObject* owner : item.associatedObjects()) {
    if (auto* m = qobject_cast<QMenu*>(owner)) menu = m;
  }
  QAction* entry = menu != nullptr ? menu->menuAction() : &item;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
  if (menu == nullptr) return;
  ASSERT_TRUE(menu->isVisible()) << "the menu " << menu->objectName().toStdString() << " did not open";
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item).center());
}

inline void ClickTab(QTabWidget& tabs, int index) {
  QTabBar* bar = tabs.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// A push button is hit anywhere; an option only on its mark and caption, which start at its left.
inline void Click(QAbstractButton& button) {
  const bool option = qobject_cast<QRadioButton*>(&button) != nullptr || qobject_cast<QCheckBox*>(&button) != nullptr;
  const QPoint at = option ? QPoint(qMin(8, button.width() / 2), button.height() / 2) : button.rect().center();
  QTest::mouseClick(&button, Qt::LeftButton, {}, at);
}

}  // namespace stiffener::testing
