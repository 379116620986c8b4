#pragma once
// A stiffener session on the program's default case, with recording ports, for the engine tests.

#include <cmath>
#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener::test_support {

// Gross properties of a built-up angle (web under one flange), as the profile selection gives
// them; the tests set them directly so each step can be checked on its own.
void SetBuiltUpAngle(StiffenerCase& c, double H, double B, double tw, double tf);
// A flat bar H x tw.
void SetFlatBar(StiffenerCase& c, double H, double tw);

class CheckFixture : public ::testing::Test {
 protected:
  CheckFixture();

  StiffenerCase& record() { return session.record; }

  // Messages shown so far, in order.
  std::vector<std::string> messages() const { return notifier.texts(); }

  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  StiffenerSession session;
};

}  // namespace stiffener::test_support
