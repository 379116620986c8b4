#pragma once
// A girder session on the program's default case with a small grade table (one S355 row and the
// user-defined row), small catalogues and recording ports, for the engine tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "girder/engine/girder_session.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"

namespace girder::test_support {

class GirderFixture : public ::testing::Test {
 protected:
  GirderFixture();

  GirderCase& record() { return session.record; }

  // A built-up girder or stiffener of these dimensions, selected as the dialogs do.
  void SelectGirder(int type, double H, double B, double tw, double tf);
  void SelectStiffener(int type, double H, double B, double tw, double tf);

  std::vector<std::string> messages() const { return notifier.texts(); }

  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  GirderSession session;
};

// Relative closeness for values that the worked examples give rounded.
::testing::AssertionResult Near(double actual, double expected, double relative);

}  // namespace girder::test_support
