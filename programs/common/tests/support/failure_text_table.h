#pragma once
// A table of failing inputs for a program's window, run the same way in each program's GUI test:
// a fresh window per row, the input entered as the row says, and the failure text the window
// shows must name what the row lists and none of the program's machinery.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/failure_text_assertions.h"

namespace stiffener::testing {

template <class Harness>
struct FailingInput {
  const char* name;
  std::function<void(Harness&)> enter;
  std::vector<const char*> named;  // what the failure text says
};

// A value the boxes refuse but a project file can hold: the window recalculates after opening.
template <class Harness, class Case>
void FromAFile(Harness& h, const std::function<void(Case&)>& change) {
  change(h.session.record);
  h.window->recalculate();
}

// `failureText` reads the text the window shows for the failed run ("" when the run passed).
template <class Harness>
void ExpectEachFailureNamed(const std::vector<FailingInput<Harness>>& inputs,
                            const std::function<std::string(Harness&)>& failureText) {
  for (const FailingInput<Harness>& input : inputs) {
    SCOPED_TRACE(input.name);
    Harness h;
    ASSERT_TRUE(h.start());
    input.enter(h);
    const std::string text = failureText(h);
    ASSERT_FALSE(text.empty()) << "the run did not fail";
    for (const char* words : input.named) EXPECT_NE(text.find(words), std::string::npos) << text;
    EXPECT_EQ(platform::MachineryWordsIn(text), std::vector<std::string>{}) << text;
  }
}

}  // namespace stiffener::testing
