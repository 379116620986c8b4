// A failure is shown once per user action: each thing the user does at durva's window, on a case
// whose check fails, brings one "Calculation error" box however many runs it makes, and none on a
// case that passes; the output frame still shows the failure of the current run.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "girder/profiles/commands/profile_commands.h"
#include "stiffener/app/tests/support/one_box_per_action.h"
#include "stiffener/profiles/dialog/profile_dialog.h"

namespace durva::testing {
namespace {

using stiffener::testing::ActionControls;
using stiffener::testing::ClickMenuItem;
using stiffener::testing::FailureBoxesSince;
using stiffener::testing::UserActionCase;
using stiffener::testing::WindowActions;

constexpr ActionControls kDurvaControls{"il1", "il2", "optcontno", "optcontyes", "sstabcont", "Command4", "mnugirderrhs"};

class OneBoxPerAction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.start());
    new girder::ProfileCommands(*h.window);  // owned by the window
    ASSERT_EQ(h.session.CalculationError, 0) << h.session.CalculationFailure;
  }
  // An axial stress that takes the axial force beyond the Euler force: the girder buckles.
  void makeTheCaseFail() {
    h.typeInto("isigx1", "-3000");
    h.pressEnter("isigx1");
    h.typeInto("isigx3", "-3000");
    h.pressEnter("isigx3");
    ASSERT_EQ(h.session.CalculationError, 1);
  }
  std::size_t recorded() const { return h.notifier.messages.size(); }

  DurvaWindowHarness h;
};

TEST_F(OneBoxPerAction, EachActionOnAFailingCaseShowsOneBoxAndTheCurrentFailure) {
  makeTheCaseFail();
  for (const UserActionCase& action : WindowActions(h, kDurvaControls)) {
    const std::size_t before = recorded();
    action.act();
    const std::vector<std::string> boxes = FailureBoxesSince(h.notifier, before);
    EXPECT_EQ(boxes.size(), 1u) << action.name;
    EXPECT_EQ(h.session.CalculationError, 1) << action.name;
    if (!boxes.empty()) EXPECT_EQ(boxes.front(), h.session.CalculationFailure) << action.name;
    EXPECT_EQ(h.control<QLabel>("calcerror")->text().toStdString().find(h.session.CalculationFailure) !=
                  std::string::npos,
              true)
        << action.name;
  }
}

TEST_F(OneBoxPerAction, NoActionOnAPassingCaseShowsABox) {
  for (const UserActionCase& action : WindowActions(h, kDurvaControls)) {
    const std::size_t before = recorded();
    action.act();
    EXPECT_EQ(FailureBoxesSince(h.notifier, before), std::vector<std::string>{}) << action.name;
    EXPECT_EQ(h.session.CalculationError, 0) << action.name << ": " << h.session.CalculationFailure;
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
  ClickMenuItem(*h.window, *h.window->menuAction("mnugirderl"));
  ASSERT_EQ(h.modal.runs, 1);
  EXPECT_EQ(boxesSeen, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(FailureBoxesSince(h.notifier, before).size(), 3u);  // OK and what follows the dialog
  EXPECT_EQ(h.session.CalculationError, 1);

  // Opened again, the dialog's opening is one action again.
  h.modal.script = [&](QDialog&) { return int(QDialog::Rejected); };
  ClickMenuItem(*h.window, *h.window->menuAction("mnugirderl"));
  EXPECT_EQ(FailureBoxesSince(h.notifier, before).size(), 4u);
}

}  // namespace
}  // namespace durva::testing
