#pragma once
// The user actions of a program's main window, as a table that each program's GUI test runs on a
// failing and on a passing case: an Enter or a Tab out of a box, a click on an option while a box
// is being edited, an option, a tab and a button clicked, and menu commands that recalculate.
// Each is one user action, so a failing case shows its "Calculation error" box once and a passing
// case none, however many recalculations the action makes.

#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

#include "stiffener/app/tests/support/user_clicks.h"

namespace stiffener::testing {

// The names of one window's controls that the actions use.
struct ActionControls {
  const char* box;           // a number box whose text the user types again
  const char* nextBox;       // the box after it (Enter or Tab moves there)
  const char* option;        // an option button that recalculates
  const char* otherOption;   // its partner, to click back
  const char* tabs;          // the continuous/sniped tab control
  const char* zStarButton;   // "Optimize z*"
  const char* profileItem;   // a profile menu item whose dialog the test closes at once
};

struct UserActionCase {
  const char* name;
  std::function<void()> act;
};

template <class Harness>
std::vector<UserActionCase> WindowActions(Harness& h, const ActionControls& n) {
  auto retype = [&h, n] { h.typeInto(n.box, h.box(n.box)->text()); };
  return {
      {"Enter in a box", [&h, n, retype] { retype(); h.pressEnter(n.box); }},
      {"Tab out of a box", [&h, n, retype] { retype(); h.pressTab(n.box); }},
      {"a click on an option while a box is edited",
       [&h, n, retype] {
         retype();
         Click(*h.template control<QRadioButton>(n.option));
       }},
      {"an option clicked back", [&h, n] { Click(*h.template control<QRadioButton>(n.otherOption)); }},
      {"the sniped tab clicked", [&h, n] { ClickTab(*h.template control<QTabWidget>(n.tabs), 1); }},
      {"the continuous tab clicked", [&h, n] { ClickTab(*h.template control<QTabWidget>(n.tabs), 0); }},
      {"a z* button clicked", [&h, n] { Click(*h.template control<QPushButton>(n.zStarButton)); }},
      {"a profile menu command",
       [&h, n] { ClickMenuItem(*h.window, *h.window->menuAction(QString::fromLatin1(n.profileItem))); }},
  };
}

// The "Calculation error" boxes among the messages recorded from `from` on.
template <class Notifier>
std::vector<std::string> FailureBoxesSince(const Notifier& notifier, std::size_t from) {
  std::vector<std::string> boxes;
  for (std::size_t i = from; i < notifier.messages.size(); ++i) {
    const std::string& text = notifier.messages[i].text;
    if (text.rfind("Calculation error", 0) == 0 || text.rfind("ERROR in Calculation", 0) == 0) boxes.push_back(text);
  }
  return boxes;
}

}  // namespace stiffener::testing
