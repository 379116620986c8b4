// File > Save, Save As, Print and the Database menu while the box being edited holds a text it
// refuses: each stops with the box's one message, the focus in the box and nothing written,
// printed or opened; with a number in the box each runs.
#include <QAction>

#include <gtest/gtest.h>

#include "stiffener/app/tavro/database_commands.h"
#include "stiffener/app/tavro/database_dialog.h"
#include "stiffener/app/tavro/file_commands.h"
#include "stiffener/app/tests/support/refused_text.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace tavro {
namespace {

using stiffener::testing::CommandProbe;
using stiffener::testing::FileText;

TEST(TavroRefusedBox, SavePrintAndTheDatabaseStopUntilTheBoxHoldsANumber) {
  for (const stiffener::testing::RefusedText& refused : stiffener::testing::kRefusedTexts) {
    SCOPED_TRACE(std::string("system writes ") + refused.systemOnePointOne);
    stiffener::testing::TavroWindowHarness h({refused.systemOnePointOne});
    ASSERT_TRUE(h.start());
    TavroCommands& files = InstallTavroCommands(*h.window);
    auto* database = new DatabaseCommands(*h.window);
    bool printed = false;
    bool databaseShown = false;
    files.setPrintCommand([&] { printed = true; });
    database->onDialogShown = [&](DatabaseDialog&) { databaseShown = true; };

    // Saved once, so that Save writes in place without asking.
    const std::string path = h.folder.file("kept.tavro");
    h.fileDialogs.answer(path);
    h.window->menuAction("mnusave")->trigger();
    const std::string before = FileText(path);
    ASSERT_FALSE(before.empty());
    const std::size_t dialogsBefore = h.fileDialogs.shown().size();
    const double tBefore = h.session.record.t;

    const std::vector<CommandProbe> commands = {
        {"mnusave", [&] { return FileText(path) != before; }},
        {"mnusaveas", [&] { return h.fileDialogs.shown().size() != dialogsBefore; }},
        {"mnuprint", [&] { return printed; }},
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
}  // namespace tavro
