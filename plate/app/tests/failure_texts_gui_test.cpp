// The output frame's error line names the quantity that failed in the window's own symbols, or the
// one input that decides it, and never the program's machinery (number kinds, no-number words,
// exception or type names, thirty-digit numbers).
#include "plate/app/tests/support/fenra1_window_fixture.h"
#include "programs/common/tests/support/failure_text_table.h"

namespace fenra1::testing {
namespace {

using stiffener::testing::ExpectEachFailureNamed;

void fromAFile(Fenra1Harness& h, const std::function<void(plate::PlateCase&)>& change) {
  stiffener::testing::FromAFile(h, change);
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  ExpectEachFailureNamed<Fenra1Harness>(
      {
          {"a huge plate thickness", [](auto& h) { h.enterAndLeave("it", "1e30"); },
           {"lateral-pressure resistance Prd"}},
          {"transverse tension above the root's reach", [](auto& h) { h.enterAndLeave("isigy1", "3000"); },
           {"root of a negative number", "reduction factor Cy"}},
          {"a shear stress above the root's reach", [](auto& h) { h.enterAndLeave("itau", "3000"); },
           {"root of a negative number", "reduction factor Ct"}},
          {"a plate width of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.s = 0; }); },
           {"plate width s is 0 mm"}},
          {"a modulus of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.E = 0; }); }, {"modulus E is 0 MPa"}},
          {"a material factor of zero", [](auto& h) { fromAFile(h, [](auto& c) { c.gm = 0; }); },
           {"material factor gm is zero"}},
      },
      [](Fenra1Harness& h) {
        if (!h.session.CalculationError) return std::string();
        const std::string line = h.text("oerror");
        EXPECT_EQ(line, "ERROR in Calculation ! " + h.session.CalculationMessage);
        return line;
      });
}

}  // namespace
}  // namespace fenra1::testing
