// A failure is shown once per user action: each thing the user does at tavro's window, on a case
// whose check fails, brings one "Calculation error" box however many runs it makes, and none on a
// case that passes; the output frame still shows the failure of the current run.
#include "stiffener/app/dialog_commands.h"
#include "programs/common/tests/support/one_box_per_action.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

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
  std::string currentFailure() const {
    return h.session.CalculationError == 1 ? h.session.record.work.runFailure : std::string();
  }

  TavroWindowHarness h;
};

TEST_F(OneBoxPerAction, EachActionOnAFailingCaseShowsOneBoxAndTheCurrentFailure) {
  makeTheCaseFail();
  ExpectBoxesPerAction(h, kTavroControls, true, [this] { return currentFailure(); });
}

TEST_F(OneBoxPerAction, NoActionOnAPassingCaseShowsABox) {
  ExpectBoxesPerAction(h, kTavroControls, false, [this] { return currentFailure(); });
}

TEST_F(OneBoxPerAction, OpeningAProfileDialogAPickAndOkGiveThreeBoxes) {
  makeTheCaseFail();
  EXPECT_EQ(FailureBoxesOfOpenPickAndOk(h, "mnustiffl"), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(h.modal.runs, 1);
  EXPECT_EQ(h.session.CalculationError, 1);
}

TEST(OneBoxAtStartUp, StartingOnAFailingDefaultCaseSaysTheFailureOnce) {
  TavroWindowHarness h;
  h.folder.write("matpl.dat", kTooWeakGrades);
  h.folder.write("matst.dat", kTooWeakGrades);
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.session.CalculationError, 1);
  EXPECT_EQ(FailureBoxesSince(h.notifier, 0).size(), 1u);
}

}  // namespace
}  // namespace stiffener::testing
