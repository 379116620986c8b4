// The "Calculation error" box names the quantity that failed in the window's own symbols, with a
// value in its pattern or in E form where one input decides it, and never the program's machinery
// (number kinds, no-number words, exception or type names, thirty-digit numbers).
#include "programs/common/tests/support/failure_text_table.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

void type(TavroWindowHarness& h, const char* box, const char* text) {
  h.typeInto(box, text);
  h.pressEnter(box);
}

void fromAFile(TavroWindowHarness& h, const std::function<void(StiffenerCase&)>& change) { FromAFile(h, change); }

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  ExpectEachFailureNamed<TavroWindowHarness>(
      {
          {"a huge plate thickness", [](auto& h) { type(h, "it", "1e30"); }, {"distance zt", "5.00E+29 mm"}},
          {"a huge span", [](auto& h) { type(h, "il", "1e30"); }, {"support moment"}},
          {"a tiny modulus", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 1e-30f; }); },
           {"Euler force NE = 0.0 kN"}},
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
      },
      [](TavroWindowHarness& h) {
        if (h.session.CalculationError != 1) return std::string();
        // The box says what the run recorded.
        EXPECT_EQ(h.notifier.texts().back(), h.session.record.work.runFailure);
        return h.session.record.work.runFailure;
      });
}

}  // namespace
}  // namespace stiffener::testing
