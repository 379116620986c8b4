#pragma once
// The texts a number box refuses (its conversion fails) on each decimal system, and the check
// that the menu commands stop while the box being edited holds such a text and run once the box
// holds a number. Shared by the programs' window tests; a harness offers typeInto, focusName,
// notifier, fileDialogs and window (WindowUser and the recording fakes).

#include <QAction>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/numeric_field.h"

namespace stiffener::testing {

struct RefusedText {
  const char* systemOnePointOne;  // how the system writes 1.1
  const char* typed;
};

// A word on a comma system (a point system reads its leading number, here none, as 0) and a
// number beyond single precision on both.
inline constexpr RefusedText kRefusedTexts[] = {{"1,1", "abc"}, {"1,1", "1e39"}, {"1.1", "1e39"}};

// A menu command and whether it has done its work since the probe was set up.
struct CommandProbe {
  const char* menuItem;
  std::function<bool()> ran;
};

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a program's window offers the check besides File > Save and Save As.
struct RefusedBoxCheck {
  const char* box;                           // the box typed into
  std::string projectFile;                   // where the first Save writes
  std::function<double()> stored;            // the box's case field
  std::vector<CommandProbe> commands;        // they run once the box holds a number
  std::vector<CommandProbe> stoppedCommands; // checked only while the box refuses (a hidden item)
};

// For each refused text: a started window of that decimal system, saved once so that Save writes
// in place; then every command with the refused text in the box stops (the box's message once,
// the focus in the box, the field and the file unchanged), and with a number each runs.
template <class Harness>
void ExpectCommandsStopWhileTheBoxRefusesItsText(
    const std::function<std::unique_ptr<Harness>(const char* systemOnePointOne)>& start,
    const std::function<RefusedBoxCheck(Harness&)>& probes) {
  for (const RefusedText& refused : kRefusedTexts) {
    SCOPED_TRACE(std::string("system writes ") + refused.systemOnePointOne);
    std::unique_ptr<Harness> started = start(refused.systemOnePointOne);
    ASSERT_TRUE(started);
    Harness& h = *started;
    RefusedBoxCheck check = probes(h);
    h.fileDialogs.answer(check.projectFile);
    h.window->menuAction("mnusave")->trigger();
    const std::string before = FileText(check.projectFile);
    ASSERT_FALSE(before.empty());
    const std::size_t dialogsBefore = h.fileDialogs.shown().size();
    const double storedBefore = check.stored();

    std::vector<CommandProbe> commands = {
        {"mnusave", [&] { return FileText(check.projectFile) != before; }},
        {"mnusaveas", [&] { return h.fileDialogs.shown().size() != dialogsBefore; }},
    };
    commands.insert(commands.end(), check.commands.begin(), check.commands.end());
    std::vector<CommandProbe> stopped = commands;
    stopped.insert(stopped.end(), check.stoppedCommands.begin(), check.stoppedCommands.end());
    for (const CommandProbe& command : stopped) {
      SCOPED_TRACE(std::string(command.menuItem) + " with \"" + refused.typed + "\" in " + check.box);
      h.notifier.messages.clear();
      h.typeInto(check.box, refused.typed);
      h.window->menuAction(command.menuItem)->trigger();
      EXPECT_FALSE(command.ran()) << "the command went on";
      EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{platform::kInputMismatch}) << "the box says it once";
      EXPECT_EQ(h.focusName(), check.box);
      EXPECT_EQ(check.stored(), storedBefore) << "the refused text stored nothing";
    }
    for (const CommandProbe& command : commands) {
      SCOPED_TRACE(std::string(command.menuItem) + " with a number in " + check.box);
      h.typeInto(check.box, "12");
      h.window->menuAction(command.menuItem)->trigger();
      EXPECT_TRUE(command.ran());
    }
  }
}

}  // namespace stiffener::testing
