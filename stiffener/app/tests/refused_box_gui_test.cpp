// File > Save, Save As, Print and the Database menu while the box being edited holds a text it
// refuses: each stops with the box's one message, the focus in the box and nothing written,
// printed or opened; with a number in the box each runs.
#include <gtest/gtest.h>

#include "stiffener/app/database_commands.h"
#include "stiffener/app/database_dialog.h"
#include "stiffener/app/file_commands.h"
#include "programs/common/tests/support/refused_text.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace tavro {
namespace {

using stiffener::testing::RefusedBoxCheck;
using stiffener::testing::TavroWindowHarness;

TEST(TavroRefusedBox, SavePrintAndTheDatabaseStopUntilTheBoxHoldsANumber) {
  bool printed = false;
  bool databaseShown = false;
  stiffener::testing::ExpectCommandsStopWhileTheBoxRefusesItsText<TavroWindowHarness>(
      [](const char* system) {
        auto h = std::make_unique<TavroWindowHarness>(stiffener::testing::WindowOptions{system});
        return h->start() ? std::move(h) : nullptr;
      },
      [&](TavroWindowHarness& h) {
        printed = databaseShown = false;
        InstallTavroCommands(*h.window).setPrintCommand([&] { printed = true; });
        (new DatabaseCommands(*h.window))->onDialogShown = [&](DatabaseDialog&) { databaseShown = true; };
        return RefusedBoxCheck{"it",
                               h.folder.file("kept.tavro"),
                               [&h] { return h.session.record.t; },
                               {{"mnuprint", [&] { return printed; }}, {"mnudatabase", [&] { return databaseShown; }}},
                               {{"mnuolddatabase", [&] { return databaseShown; }}}};
      });
}

}  // namespace
}  // namespace tavro
