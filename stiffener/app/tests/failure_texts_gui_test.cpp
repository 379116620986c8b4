// The "Calculation error" box names the quantity that failed in the window's own symbols, with a
// value in its pattern or in E form where one input decides it, and never the program's machinery
// (number kinds, no-number words, exception or type names, thirty-digit numbers).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/fakes/failure_text_assertions.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

struct FailingInput {
  const char* name;
  std::function<void(TavroWindowHarness&)> enter;
  std::vector<const char*> named;  // what the message says
};

void type(TavroWindowHarness& h, const char* box, const char* text) {
  h.typeInto(box, text);
  h.pressEnter(box);
}

// A value the dialogs refuse but a project file can hold: the window recalculates after opening.
void fromAFile(TavroWindowHarness& h, const std::function<void(StiffenerCase&)>& change) {
  change(h.session.record);
  h.window->recalculate();
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  const std::vector<FailingInput> inputs = {
      {"a huge plate thickness", [](auto& h) { type(h, "it", "1e30"); }, {"distance zt", "5.00E+29 mm"}},
      {"a huge span", [](auto& h) { type(h, "il", "1e30"); }, {"support moment"}},
      {"a tiny modulus", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 1e-30f; }); }, {"Euler force NE = 0.0 kN"}},
      {"a modulus of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 0; }); },
       {"modulus E = 0.00E+0 MPa", "effective width se"}},
      {"a material factor of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.gm = 0; }); },
       {"material factor gm is 0"}},
      {"transverse tension above the root's reach",
       [](auto& h) {
         type(h, "isigy1", "3000");
         type(h, "isigy3", "3000");
       },
       {"effective width se", "Cy of plate 1", "root of a negative number", "Sigys = 3000.0 MPa"}},
  };
  for (const FailingInput& input : inputs) {
    SCOPED_TRACE(input.name);
    TavroWindowHarness h;
    ASSERT_TRUE(h.start());
    input.enter(h);
    ASSERT_EQ(h.session.CalculationError, 1);
    const std::string& failure = h.session.record.work.runFailure;
    ASSERT_FALSE(h.notifier.messages.empty());
    EXPECT_EQ(h.notifier.messages.back().text, failure);
    for (const char* words : input.named) EXPECT_NE(failure.find(words), std::string::npos) << failure;
    EXPECT_EQ(platform::MachineryWordsIn(failure), std::vector<std::string>{}) << failure;
  }
}

}  // namespace
}  // namespace stiffener::testing
