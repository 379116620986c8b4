// The "Calculation error" box names the quantity that failed in the window's own symbols, with a
// value in its pattern or in E form, and never the program's machinery (number kinds, no-number
// words, exception or type names, thirty-digit numbers).
#include <functional>
#include <string>
#include <vector>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/core/fakes/failure_text_assertions.h"

namespace durva::testing {
namespace {

struct FailingInput {
  const char* name;
  std::function<void(DurvaWindowHarness&)> enter;
  std::vector<const char*> named;  // what the message says
};

void type(DurvaWindowHarness& h, const char* box, const char* text) {
  h.typeInto(box, text);
  h.pressEnter(box);
}

// A value the dialogs refuse but a project file can hold: the window recalculates after opening.
void fromAFile(DurvaWindowHarness& h, const std::function<void(girder::GirderCase&)>& change) {
  change(h.session.record);
  h.window->recalculate();
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  const std::vector<FailingInput> inputs = {
      {"a huge plate thickness", [](auto& h) { type(h, "it", "1e30"); }, {"effective area Ae"}},
      {"a huge transverse stress", [](auto& h) { type(h, "isigy1", "-1e30"); },
       {"axial force NSd = 7.10E+31 kN", "Euler force NE"}},
      {"a huge girder spacing", [](auto& h) { type(h, "il1", "1e30"); }, {"shear factor", "tau2 = 0"}},
      {"a shear stress above the root's reach", [](auto& h) { type(h, "itau1", "3000"); },
       {"square root of a negative number", "effective width", "Tau"}},
      {"a material factor of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.gm = 0; }); }, {"gm = 0"}},
      {"a tiny modulus", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 1e-30f; }); },
       {"effective width", "|Sigxs| is above Cx fyp"}},
  };
  for (const FailingInput& input : inputs) {
    SCOPED_TRACE(input.name);
    DurvaWindowHarness h;
    ASSERT_TRUE(h.start());
    input.enter(h);
    ASSERT_EQ(h.session.CalculationError, 1);
    const std::string& failure = h.session.CalculationFailure;
    ASSERT_FALSE(h.notifier.messages.empty());
    EXPECT_EQ(h.notifier.messages.back().text, failure);
    for (const char* words : input.named) EXPECT_NE(failure.find(words), std::string::npos) << failure;
    EXPECT_EQ(platform::MachineryWordsIn(failure), std::vector<std::string>{}) << failure;
  }
}

}  // namespace
}  // namespace durva::testing
