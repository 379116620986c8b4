// The "Calculation error" box names the quantity that failed in the window's own symbols, with a
// value in its pattern or in E form, and never the program's machinery (number kinds, no-number
// words, exception or type names, thirty-digit numbers).
#include "girder/app/tests/support/durva_window_fixture.h"
#include "programs/common/tests/support/failure_text_table.h"

namespace durva::testing {
namespace {

using stiffener::testing::ExpectEachFailureNamed;

void type(DurvaWindowHarness& h, const char* box, const char* text) {
  h.typeInto(box, text);
  h.pressEnter(box);
}

void fromAFile(DurvaWindowHarness& h, const std::function<void(girder::GirderCase&)>& change) {
  stiffener::testing::FromAFile(h, change);
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  ExpectEachFailureNamed<DurvaWindowHarness>(
      {
          {"a huge plate thickness", [](auto& h) { type(h, "it", "1e30"); }, {"effective area Ae"}},
          {"a huge transverse stress", [](auto& h) { type(h, "isigy1", "-1e30"); },
           {"axial force NSd = 7.10E+31 kN", "Euler force NE"}},
          {"a huge girder spacing", [](auto& h) { type(h, "il1", "1e30"); }, {"shear factor", "tau2 = 0"}},
          {"a shear stress above the root's reach", [](auto& h) { type(h, "itau1", "3000"); },
           {"square root of a negative number", "effective width", "Tau"}},
          {"a material factor of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.gm = 0; }); }, {"gm = 0"}},
          {"a tiny modulus", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 1e-30f; }); },
           {"effective width", "|Sigxs| is above Cx fyp"}},
      },
      [](DurvaWindowHarness& h) {
        if (h.session.CalculationError != 1) return std::string();
        EXPECT_EQ(h.notifier.texts().back(), h.session.CalculationFailure);
        return h.session.CalculationFailure;
      });
}

}  // namespace
}  // namespace durva::testing
