// File > Save, Save As, Print and the Database menu while the box being edited holds a text it
// refuses: each stops with the box's one message, the focus in the box and nothing written,
// printed or opened; with a number in the box each runs.
#include <gtest/gtest.h>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "programs/common/tests/support/refused_text.h"

namespace durva::testing {
namespace {

using stiffener::testing::RefusedBoxCheck;

TEST(DurvaRefusedBox, SavePrintAndTheDatabaseStopUntilTheBoxHoldsANumber) {
  platform::RecordingPrintProvider printer;
  printer.choice.reset();  // the printer dialog is cancelled once it shows
  bool databaseShown = false;
  stiffener::testing::ExpectCommandsStopWhileTheBoxRefusesItsText<DurvaWindowHarness>(
      [&](const char* system) {
        WindowOptions options;
        options.systemOnePointOne = system;
        options.printer = &printer;
        auto h = std::make_unique<DurvaWindowHarness>(options);
        return h->start() ? std::move(h) : nullptr;
      },
      [&](DurvaWindowHarness& h) {
        printer.dialogsShown = 0;
        databaseShown = false;
        h.commands->setReportPage([](platform::DrawTarget&) {});
        h.database->onDialogShown = [&](DatabaseDialog&) { databaseShown = true; };
        return RefusedBoxCheck{"it",
                               h.folder.file("kept.durva"),
                               [&h] { return h.session.record.t; },
                               {{"mnuprint", [&] { return printer.dialogsShown > 0; }},
                                {"mnudatabase", [&] { return databaseShown; }}},
                               {{"mnuolddatabase", [&] { return databaseShown; }}}};
      });
}

}  // namespace
}  // namespace durva::testing
