// A failure is shown once per user action: each thing the user does at tavro's window, on a case
// whose check fails, brings one "Calculation error" box however many runs it makes, and none on a
// case that passes; the output frame still shows the failure of the current run.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "stiffener/app/tavro/dialog_commands.h"
#include "stiffener/app/tests/support/one_box_per_action.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"
#include "stiffener/profiles/dialog/profile_dialog.h"

namespace stiffener::testing {
namespace {

constexpr ActionControls kTavroControls{"il", "ilg", "optcontno", "optcontyes", "sstabcont", "Command4", "mnustiffrhs"};

class OneBoxPerAction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.start());
    new tavro::DialogCommands(*h.window);  // owned by the window
  }
  // A plate a million million kilometres thick leaves the z* range without a value in mm.
  void makeTheCaseFail() {
    h.typeInto("it", "1e30");
    h.pressEnter("it");
    ASSERT_EQ(h.session.CalculationError, 1);
  }
  std::size_t recorded() const { return h.notifier.messages.size(); }

  TavroWindowHarness h;
};

TEST_F(OneBoxPerAction, EachActionOnAFailingCaseShowsOneBoxAndTheCurrentFailure) {
  makeTheCaseFail();
  for (const UserActionCase& action : WindowActions(h, kTavroControls)) {
    const std::size_t before = recorded();
    action.act();
    const std::vector<std::string> boxes = FailureBoxesSince(h.notifier, before);
    EXPECT_EQ(boxes.size(), 1u) << action.name;
    EXPECT_EQ(h.session.CalculationError, 1) << action.name;
    if (!boxes.empty()) EXPECT_EQ(boxes.front(), h.session.record.work.runFailure) << action.name;
  }
}

TEST_F(OneBoxPerAction, NoActionOnAPassingCaseShowsABox) {
  for (const UserActionCase& action : WindowActions(h, kTavroControls)) {
    const std::size_t before = recorded();
    action.act();
    EXPECT_EQ(FailureBoxesSince(h.notifier, before), std::vector<std::string>{}) << action.name;
    EXPECT_EQ(h.session.CalculationError, 0) << action.name;
  }
}

TEST_F(OneBoxPerAction, OpeningAProfileDialogAPickAndOkGiveThreeBoxes) {
  makeTheCaseFail();
  const std::size_t before = recorded();
  std::vector<std::size_t> boxesSeen;
  h.modal.script = [&](QDialog& dialog) {
    auto& profile = dynamic_cast<profiles::ProfileDialog&>(dialog);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    boxesSeen.push_back(FailureBoxesSince(h.notifier, before).size());  // the opening
    QTest::keyClick(profile.catalogueList(), Qt::Key_Down);
    boxesSeen.push_back(FailureBoxesSince(h.notifier, before).size());  // a pick
    QTest::mouseClick(profile.okButton(), Qt::LeftButton);
    return dialog.result();
  };
  ClickMenuItem(*h.window, *h.window->menuAction("mnustiffl"));
  ASSERT_EQ(h.modal.runs, 1);
  EXPECT_EQ(boxesSeen, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(FailureBoxesSince(h.notifier, before).size(), 3u);  // OK and what follows the dialog
  EXPECT_EQ(h.session.CalculationError, 1);
}

}  // namespace
}  // namespace stiffener::testing
