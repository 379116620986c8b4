// File > Save, Save As and Print while the box being edited holds a text it refuses: each stops
// with the box's one message, the focus in the box and nothing written or printed; with a number
// in the box each runs.
#include <gtest/gtest.h>

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "programs/common/tests/support/refused_text.h"

namespace fenra2::testing {
namespace {

using stiffener::testing::RefusedBoxCheck;

TEST(Fenra2RefusedBox, SaveAndPrintStopUntilTheBoxHoldsANumber) {
  stiffener::testing::ExpectCommandsStopWhileTheBoxRefusesItsText<Fenra2WindowHarness>(
      [](const char* system) {
        WindowOptions options;
        options.systemOnePointOne = system;
        auto h = std::make_unique<Fenra2WindowHarness>(options);
        return h->start() ? std::move(h) : nullptr;
      },
      [](Fenra2WindowHarness& h) {
        h.printer.choice.reset();  // the printer dialog is cancelled once it shows
        return RefusedBoxCheck{"it", h.folder.file("kept.fenra2"), [&h] { return h.session.record.t; },
                               {{"mnuprint", [&h] { return h.printer.dialogsShown > 0; }}}, {}};
      });
}

}  // namespace
}  // namespace fenra2::testing
