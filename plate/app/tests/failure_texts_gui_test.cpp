// The output frame's error line names the quantity that failed in the window's own symbols, or the
// one input that decides it, and never the program's machinery (number kinds, no-number words,
// exception or type names, thirty-digit numbers).
#include <functional>
#include <string>
#include <vector>

#include "plate/app/tests/support/fenra1_window_fixture.h"
#include "platform/core/fakes/failure_text_assertions.h"

namespace fenra1::testing {
namespace {

struct FailingInput {
  const char* name;
  std::function<void(Fenra1Harness&)> enter;
  std::vector<const char*> named;  // what the error line says
};

// A value the boxes refuse but a project file can hold: the window recalculates after opening.
void fromAFile(Fenra1Harness& h, const std::function<void(plate::PlateCase&)>& change) {
  change(h.session.record);
  h.window->recalculate();
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  const std::vector<FailingInput> inputs = {
      {"a huge plate thickness", [](auto& h) { h.enterAndLeave("it", "1e30"); }, {"lateral-pressure resistance Prd"}},
      {"transverse tension above the root's reach", [](auto& h) { h.enterAndLeave("isigy1", "3000"); },
       {"root of a negative number", "reduction factor Cy"}},
      {"a shear stress above the root's reach", [](auto& h) { h.enterAndLeave("itau", "3000"); },
       {"root of a negative number", "reduction factor Ct"}},
      {"a plate width of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.s = 0; }); }, {"plate width s is 0 mm"}},
      {"a modulus of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 0; }); }, {"modulus E is 0 MPa"}},
      {"a material factor of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.gm = 0; }); },
       {"material factor gm is zero"}},
  };
  for (const FailingInput& input : inputs) {
    SCOPED_TRACE(input.name);
    Fenra1Harness h;
    ASSERT_TRUE(h.start());
    input.enter(h);
    ASSERT_TRUE(h.session.CalculationError);
    const std::string line = h.text("oerror");
    EXPECT_EQ(line, "ERROR in Calculation ! " + h.session.CalculationMessage);
    for (const char* words : input.named) EXPECT_NE(line.find(words), std::string::npos) << line;
    EXPECT_EQ(platform::MachineryWordsIn(line), std::vector<std::string>{}) << line;
  }
}

}  // namespace
}  // namespace fenra1::testing
