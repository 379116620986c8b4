#pragma once
// The user actions of a program's main window, as a table that each program's GUI test runs on a
// failing and on a passing case: an Enter or a Tab out of a box, a click on an option while a box
// is being edited, an option, a tab and a button clicked, and menu commands that recalculate.
// Each is one user action, so a failing case shows its "Calculation error" box once and a passing
// case none, however many recalculations the action makes.

#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/common/tests/support/user_clicks.h"
#include "stiffener/profiles/dialog/profile_dialog.h"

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

// Grades of 10 MPa: the default case fails from the start (its stresses are far above them).
inline constexpr const char* kTooWeakGrades =
    "\"W10a\",10,16,10,40,10,63,10,80,10,100,10,150,10\r\n"
    "\"W10b\",10,16,10,40,10,63,10,80,10,100,10,150,10\r\n"
    "\"W10c\",10,16,10,40,10,63,10,80,10,100,10,150,10\r\n"
    "\"User defined\",10,16,10,40,10,63,10,80,10,100,10,150,10\r\n";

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

// Runs every window action in turn and checks the boxes each brings: on a failing case exactly one,
// saying the failure of the run the action left (`currentFailure`, "" when that run passed); on a
// passing case none.
template <class Harness>
void ExpectBoxesPerAction(Harness& h, const ActionControls& controls, bool failing,
                          const std::function<std::string()>& currentFailure) {
  for (const UserActionCase& action : WindowActions(h, controls)) {
    SCOPED_TRACE(action.name);
    const std::size_t before = h.notifier.messages.size();
    action.act();
    const std::string failure = currentFailure();
    EXPECT_EQ(!failure.empty(), failing) << failure;
    const std::vector<std::string> expected = failing ? std::vector<std::string>{failure} : std::vector<std::string>{};
    EXPECT_EQ(FailureBoxesSince(h.notifier, before), expected);
  }
}

// Opens a table profile dialog through its menu item and, inside it, picks the next catalogue row
// and clicks OK as the user does. Returns the failure boxes counted from the menu click on: when
// the dialog has opened, after the pick, and once the dialog has closed.
template <class Harness>
std::vector<std::size_t> FailureBoxesOfOpenPickAndOk(Harness& h, const char* menuItem) {
  const std::size_t before = h.notifier.messages.size();
  std::vector<std::size_t> seen;
  h.modal.script = [&](QDialog& dialog) {
    auto& profile = dynamic_cast<profiles::ProfileDialog&>(dialog);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    seen.push_back(FailureBoxesSince(h.notifier, before).size());
    QTest::keyClick(profile.catalogueList(), Qt::Key_Down);
    seen.push_back(FailureBoxesSince(h.notifier, before).size());
    QTest::mouseClick(profile.okButton(), Qt::LeftButton);
    return dialog.result();
  };
  ClickMenuItem(*h.window, *h.window->menuAction(QString::fromLatin1(menuItem)));
  h.modal.script = nullptr;
  seen.push_back(FailureBoxesSince(h.notifier, before).size());
  return seen;
}

}  // namespace stiffener::testing
