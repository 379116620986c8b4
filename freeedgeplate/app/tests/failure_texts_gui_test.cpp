// The output frame's error line names the quantity that failed in the window's own symbols, or the
// one input that decides it, and never the program's machinery (number kinds, no-number words,
// exception or type names, thirty-digit numbers).
#include <functional>
#include <string>
#include <vector>

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "platform/core/fakes/failure_text_assertions.h"

namespace fenra2::testing {
namespace {

struct FailingInput {
  const char* name;
  std::function<void(Fenra2WindowHarness&)> enter;
  std::vector<const char*> named;  // what the error line says
};

// A box whose limit is reported keeps its value, and leaving it recalculates.
void typeAndLeave(Fenra2WindowHarness& h, const char* box, const char* text) {
  h.typeInto(box, text);
  h.pressTab(box);
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  const std::vector<FailingInput> inputs = {
      {"a plate width of zero", [](auto& h) { typeAndLeave(h, "ib", "0"); }, {"plate width s is 0 mm"}},
      {"a material factor of zero", [](auto& h) { typeAndLeave(h, "igm", "0"); }, {"material factor gm is 0"}},
      {"a tiny material factor", [](auto& h) { typeAndLeave(h, "igm", "1e-38"); },
       {"buckling resistance Sigxrd has no finite value"}},
      {"a negative modulus from a file",
       [](auto& h) {
         h.session.record.E = -1000;
         h.window->recalculate();
       },
       {"plate slenderness", "root of a negative number"}},
  };
  for (const FailingInput& input : inputs) {
    SCOPED_TRACE(input.name);
    Fenra2WindowHarness h;
    ASSERT_TRUE(h.start());
    input.enter(h);
    ASSERT_TRUE(h.session.outcome.failed);
    const std::string line = h.text("oerror");
    for (const char* words : input.named) EXPECT_NE(line.find(words), std::string::npos) << line;
    EXPECT_EQ(platform::MachineryWordsIn(line), std::vector<std::string>{}) << line;
  }
}

}  // namespace
}  // namespace fenra2::testing
