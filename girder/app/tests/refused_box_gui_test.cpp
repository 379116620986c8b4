// File > Save, Save As, Print and the Database menu while the box being edited holds a text it
// refuses: each stops with the box's one message, the focus in the box and nothing written,
// printed or opened; with a number in the box each runs.
#include <QAction>

#include <gtest/gtest.h>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "stiffener/app/tests/support/refused_text.h"

namespace durva::testing {
namespace {

using stiffener::testing::CommandProbe;
using stiffener::testing::FileText;

TEST(DurvaRefusedBox, SavePrintAndTheDatabaseStopUntilTheBoxHoldsANumber) {
  for (const stiffener::testing::RefusedText& refused : stiffener::testing::kRefusedTexts) {
    SCOPED_TRACE(std::string("system writes ") + refused.systemOnePointOne);
    platform::RecordingPrintProvider printer;
    printer.choice.reset();  // the printer dialog is cancelled once it shows
    WindowOptions options;
    options.systemOnePointOne = refused.systemOnePointOne;
    options.printer = &printer;
    DurvaWindowHarness h(options);
    ASSERT_TRUE(h.start());
    h.commands->setReportPage([](platform::DrawTarget&) {});
    bool databaseShown = false;
    h.database->onDialogShown = [&](DatabaseDialog&) { databaseShown = true; };

    // Saved once, so that Save writes in place without asking.
    const std::string path = h.folder.file("kept.durva");
    h.fileDialogs.answer(path);
    h.window->menuAction("mnusave")->trigger();
    const std::string before = FileText(path);
    ASSERT_FALSE(before.empty());
    const std::size_t dialogsBefore = h.fileDialogs.shown().size();
    const double tBefore = h.session.record.t;

    const std::vector<CommandProbe> commands = {
        {"mnusave", [&] { return FileText(path) != before; }},
        {"mnusaveas", [&] { return h.fileDialogs.shown().size() != dialogsBefore; }},
        {"mnuprint", [&] { return printer.dialogsShown > 0; }},
        {"mnudatabase", [&] { return databaseShown; }},
    };
    ExpectCommandsStopOnTheRefusedBox(h, "it", refused.typed, commands);
    databaseShown = false;
    ExpectCommandsStopOnTheRefusedBox(h, "it", refused.typed, {{"mnuolddatabase", [&] { return databaseShown; }}});
    EXPECT_EQ(h.session.record.t, tBefore) << "the refused text stored nothing";

    ExpectCommandsRunOnAnAcceptedBox(h, "it", "12", commands);
  }
}

}  // namespace
}  // namespace durva::testing
