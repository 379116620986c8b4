#pragma once
// A stiffener session on the program's default case (built-up angle 200x90x9x12, fyp = fys =
// 355), with recording ports, for the engine tests.

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener::test_support {

class CheckFixture : public ::testing::Test {
 protected:
  CheckFixture();

  StiffenerCase& record() { return session.record; }

  // Selects a profile of the given dimensions as the profile dialogs do (tf unused for flat bars,
  // RHS and U). The yield strengths stay as they are.
  void SelectProfile(int profileType, double H, double B, double tw, double tf);

  // Messages shown so far, in order.
  std::vector<std::string> messages() const { return notifier.texts(); }

  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  StiffenerSession session;
};

}  // namespace stiffener::test_support
