#pragma once
// The texts a number box refuses (its conversion fails) on each decimal system, and the checks
// that a menu command stops while the box being edited holds such a text and runs once the box
// holds a number. Shared by the programs' window tests; a harness offers typeInto, focusName,
// notifier and window (WindowUser and the recording fakes).

#include <QAction>

#include <fstream>
#include <functional>
#include <iterator>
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

// Types `typed` into the box before each command, as a user does without leaving the box.
template <class Harness>
void ExpectCommandsStopOnTheRefusedBox(Harness& h, const char* box, const char* typed,
                                       const std::vector<CommandProbe>& commands) {
  for (const CommandProbe& command : commands) {
    SCOPED_TRACE(std::string(command.menuItem) + " with \"" + typed + "\" in " + box);
    h.notifier.messages.clear();
    h.typeInto(box, typed);
    h.window->menuAction(command.menuItem)->trigger();
    EXPECT_FALSE(command.ran()) << "the command went on";
    EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{platform::kInputMismatch}) << "the box says it once";
    EXPECT_EQ(h.focusName(), box);
  }
}

template <class Harness>
void ExpectCommandsRunOnAnAcceptedBox(Harness& h, const char* box, const char* typed,
                                      const std::vector<CommandProbe>& commands) {
  for (const CommandProbe& command : commands) {
    SCOPED_TRACE(std::string(command.menuItem) + " with \"" + typed + "\" in " + box);
    h.typeInto(box, typed);
    h.window->menuAction(command.menuItem)->trigger();
    EXPECT_TRUE(command.ran());
  }
}

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace stiffener::testing
