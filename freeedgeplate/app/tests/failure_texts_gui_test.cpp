// The output frame's error line names the quantity that failed in the window's own symbols, or the
// one input that decides it, and never the program's machinery (number kinds, no-number words,
// exception or type names, thirty-digit numbers).
#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "programs/common/tests/support/failure_text_table.h"

namespace fenra2::testing {
namespace {

using stiffener::testing::ExpectEachFailureNamed;

// A box whose limit is reported keeps its value, and leaving it recalculates.
void typeAndLeave(Fenra2WindowHarness& h, const char* box, const char* text) {
  h.typeInto(box, text);
  h.pressTab(box);
}

TEST(FailureTexts, EachFailingInputIsSaidByItsQuantity) {
  ExpectEachFailureNamed<Fenra2WindowHarness>(
      {
          {"a plate width of zero", [](auto& h) { typeAndLeave(h, "ib", "0"); }, {"plate width s is 0 mm"}},
          {"a material factor of zero", [](auto& h) { typeAndLeave(h, "igm", "0"); }, {"material factor gm is 0"}},
          {"a tiny material factor", [](auto& h) { typeAndLeave(h, "igm", "1e-38"); },
           {"buckling resistance Sigxrd has no finite value"}},
          {"a negative modulus from a file",
           [](auto& h) {
             stiffener::testing::FromAFile<Fenra2WindowHarness, freeedgeplate::FreeEdgePlateCase>(
                 h, [](auto& c) { c.E = -1000; });
           },
           {"plate slenderness", "root of a negative number"}},
      },
      [](Fenra2WindowHarness& h) { return h.session.outcome.failed ? h.text("oerror") : std::string(); });
}

}  // namespace
}  // namespace fenra2::testing
