// A failure is shown once per user action: each thing the user does at durva's window, on a case
// whose check fails, brings one "Calculation error" box however many runs it makes, and none on a
// case that passes; the output frame still shows the failure of the current run.
#include <QLabel>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "girder/app/profile_commands.h"
#include "programs/common/tests/support/one_box_per_action.h"

namespace durva::testing {
namespace {

using stiffener::testing::ActionControls;
using stiffener::testing::ExpectBoxesPerAction;
using stiffener::testing::ClickMenuItem;
using stiffener::testing::FailureBoxesOfOpenPickAndOk;
using stiffener::testing::FailureBoxesSince;

constexpr ActionControls kDurvaControls{"il1", "il2", "optcontno", "optcontyes", "sstabcont", "Command4", "mnugirderrhs"};

class OneBoxPerAction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.start());
    new girder::ProfileCommands(*h.window);  // owned by the window
    ASSERT_EQ(h.session.CalculationError, 0) << h.session.CalculationFailure;
  }
  // A longitudinal compression far above the plate's buckling strength leaves no effective width.
  void makeTheCaseFail() {
    h.typeInto("isigx1", "-3000");
    h.pressEnter("isigx1");
    h.typeInto("isigx3", "-3000");
    h.pressEnter("isigx3");
    ASSERT_EQ(h.session.CalculationError, 1);
  }
  // The failure of the current run, which the output frame's error label shows.
  std::string currentFailure() const {
    if (h.session.CalculationError != 1) return {};
    EXPECT_NE(h.control<QLabel>("calcerror")->text().toStdString().find(h.session.CalculationFailure),
              std::string::npos);
    return h.session.CalculationFailure;
  }

  DurvaWindowHarness h;
};

TEST_F(OneBoxPerAction, EachActionOnAFailingCaseShowsOneBoxAndTheCurrentFailure) {
  makeTheCaseFail();
  ExpectBoxesPerAction(h, kDurvaControls, true, [this] { return currentFailure(); });
}

TEST_F(OneBoxPerAction, NoActionOnAPassingCaseShowsABox) {
  ExpectBoxesPerAction(h, kDurvaControls, false, [this] { return currentFailure(); });
}

TEST_F(OneBoxPerAction, OpeningAProfileDialogAPickAndOkGiveThreeBoxes) {
  makeTheCaseFail();
  EXPECT_EQ(FailureBoxesOfOpenPickAndOk(h, "mnugirderl"), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(h.modal.runs, 1);
  EXPECT_EQ(h.session.CalculationError, 1);

  // Opened again, the dialog's opening is one action again.
  const std::size_t before = h.notifier.messages.size();
  ClickMenuItem(*h.window, *h.window->menuAction("mnugirderl"));
  EXPECT_EQ(FailureBoxesSince(h.notifier, before).size(), 1u);
}

TEST(OneBoxAtStartUp, StartingOnAFailingDefaultCaseSaysTheFailureOnce) {
  DurvaWindowHarness h;
  h.folder.write("matpl.dat", stiffener::testing::kTooWeakGrades);
  h.folder.write("matst.dat", stiffener::testing::kTooWeakGrades);
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.session.CalculationError, 1);
  EXPECT_EQ(FailureBoxesSince(h.notifier, 0).size(), 1u);
}

}  // namespace
}  // namespace durva::testing
