// The program application makes each key press and each click (with its release) one user
// action: the failure boxes its handlers show come once per input, whatever runs inside it.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/user_action.h"
#include "platform/qt/program_application.h"

namespace platform {
namespace {

class InputActions : public ::testing::Test {
 protected:
  void fail() { ShowRunFailure(notifier, "Calculation error: the neutral axis zp has no value"); }
  RecordingNotifier notifier;
};

TEST_F(InputActions, TheTestsRunUnderTheProgramApplication) {
  EXPECT_NE(dynamic_cast<ProgramApplication*>(QCoreApplication::instance()), nullptr);
}

TEST_F(InputActions, AClickIsOneActionFromPressToRelease) {
  QPushButton button("Optimize z*");
  QObject::connect(&button, &QPushButton::pressed, [this] { fail(); });
  QObject::connect(&button, &QPushButton::clicked, [this] {
    fail();
    fail();
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(notifier.messages.size(), 1u);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(notifier.messages.size(), 2u);
  EXPECT_FALSE(UserAction::inAction());
}

TEST_F(InputActions, AKeyPressIsOneActionAndAStepOutsideAnyInputShowsItsBox) {
  QLineEdit box;
  QObject::connect(&box, &QLineEdit::returnPressed, [this] {
    fail();
    fail();
  });
  box.show();
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(notifier.messages.size(), 1u);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(notifier.messages.size(), 2u);
  fail();
  EXPECT_EQ(notifier.messages.size(), 3u);
}

}  // namespace
}  // namespace platform
