// File > Save, Save As and Print while the box being edited holds a text it refuses: each stops
// with the box's one message, the focus in the box and nothing written or printed; with a number
// in the box each runs.
#include <gtest/gtest.h>

#include "plate/app/tests/support/fenra1_window_fixture.h"
#include "programs/common/tests/support/refused_text.h"

namespace fenra1::testing {
namespace {

using stiffener::testing::RefusedBoxCheck;

TEST(Fenra1RefusedBox, SaveAndPrintStopUntilTheBoxHoldsANumber) {
  bool printed = false;
  stiffener::testing::ExpectCommandsStopWhileTheBoxRefusesItsText<Fenra1Harness>(
      [](const char* system) {
        WindowOptions options;
        options.systemOnePointOne = system;
        auto h = std::make_unique<Fenra1Harness>(options);
        return h->start() ? std::move(h) : nullptr;
      },
      [&](Fenra1Harness& h) {
        printed = false;
        h.commands->setPrintCommand([&] { printed = true; });
        return RefusedBoxCheck{"it", h.path("kept.fenra1"), [&h] { return h.session.record.t; },
                               {{"mnuprint", [&] { return printed; }}}, {}};
      });
}

}  // namespace
}  // namespace fenra1::testing
