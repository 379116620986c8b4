// One failure box per user action: the scopes the application opens around input events, the
// loop of a program dialog, and the box outside any action.
#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/user_action.h"

namespace platform {
namespace {

class FailureBoxes : public ::testing::Test {
 protected:
  void fail() { ShowRunFailure(notifier, "Calculation error: the effective width se has no value"); }
  std::size_t boxes() const { return notifier.messages.size(); }
  RecordingNotifier notifier;
};

TEST_F(FailureBoxes, OutsideAnyActionEveryRunShowsItsBox) {
  fail();
  fail();
  EXPECT_EQ(boxes(), 2u);
  EXPECT_FALSE(UserAction::inAction());
}

TEST_F(FailureBoxes, AnActionShowsItsFirstFailureOnlyWhateverItNests) {
  {
    const UserAction::Scope press(true);
    fail();
    {
      const UserAction::Scope okOfTheMessageBox(true);  // an input inside the action joins it
      fail();
    }
    fail();
  }
  EXPECT_EQ(boxes(), 1u);
  ASSERT_EQ(notifier.messages.front().icon, MessageIcon::Exclamation);

  {
    const UserAction::Scope nextPress(true);
    fail();
  }
  EXPECT_EQ(boxes(), 2u);
}

TEST_F(FailureBoxes, AReleaseContinuesTheActionItsPressBegan) {
  {
    const UserAction::Scope press(true);  // the box being edited leaves
    fail();
  }
  {
    const UserAction::Scope release(false);  // the option clicked
    fail();
  }
  EXPECT_EQ(boxes(), 1u);
}

TEST_F(FailureBoxes, InsideADialogEachInputIsAnActionAndTheClosingOneGoesOnAfterIt) {
  {
    const UserAction::Scope menuCommand(true);
    fail();  // the dialog opening
    {
      const UserAction::ModalLoop dialog;
      for (int input = 0; input < 2; ++input) {  // a pick, then OK
        const UserAction::Scope click(true);
        fail();
        fail();
      }
    }
    fail();  // the window's recalculation after the dialog closed: still OK's action
  }
  EXPECT_EQ(boxes(), 3u);
}

TEST_F(FailureBoxes, ADialogClosedWithoutInputLeavesTheOpeningAction) {
  {
    const UserAction::Scope menuCommand(true);
    { const UserAction::ModalLoop dialog; }
    fail();
    fail();
  }
  EXPECT_EQ(boxes(), 1u);
}

}  // namespace
}  // namespace platform
