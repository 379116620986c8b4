// File > Save, Save As and Print while the box being edited holds a text it refuses: each stops
// with the box's one message, the focus in the box and nothing written or printed; with a number
// in the box each runs.
#include <QAction>

#include <gtest/gtest.h>

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "stiffener/app/tests/support/refused_text.h"

namespace fenra2::testing {
namespace {

using stiffener::testing::CommandProbe;
using stiffener::testing::FileText;

TEST(Fenra2RefusedBox, SaveAndPrintStopUntilTheBoxHoldsANumber) {
  for (const stiffener::testing::RefusedText& refused : stiffener::testing::kRefusedTexts) {
    SCOPED_TRACE(std::string("system writes ") + refused.systemOnePointOne);
    WindowOptions options;
    options.systemOnePointOne = refused.systemOnePointOne;
    Fenra2WindowHarness h(options);
    ASSERT_TRUE(h.start());
    h.printer.choice.reset();  // the printer dialog is cancelled once it shows

    // Saved once, so that Save writes in place without asking.
    const std::string path = h.folder.file("kept.fenra2");
    h.fileDialogs.answer(path);
    h.window->menuAction("mnusave")->trigger();
    const std::string before = FileText(path);
    ASSERT_FALSE(before.empty());
    const std::size_t dialogsBefore = h.fileDialogs.shown().size();
    const float tBefore = h.session.record.t;

    const std::vector<CommandProbe> commands = {
        {"mnusave", [&] { return FileText(path) != before; }},
        {"mnusaveas", [&] { return h.fileDialogs.shown().size() != dialogsBefore; }},
        {"mnuprint", [&] { return h.printer.dialogsShown > 0; }},
    };
    ExpectCommandsStopOnTheRefusedBox(h, "it", refused.typed, commands);
    EXPECT_EQ(h.session.record.t, tBefore) << "the refused text stored nothing";

    ExpectCommandsRunOnAnAcceptedBox(h, "it", "12", commands);
  }
}

}  // namespace
}  // namespace fenra2::testing
