// The result labels of the output frame as the user meets them: wide enough for every value of
// their pattern below the label's range, a wider value in the exponent form rather than cut, and
// columns that stay where they are whatever the run showed: the resistance rows of every stress
// state and the error line included.
#include <QGroupBox>
#include <QLabel>

#include "plate/app/tests/support/fenra1_window_fixture.h"
#include "platform/core/exponent_form.h"
#include "platform/core/number_format.h"
#include "programs/common/tests/support/output_frame_checks.h"

namespace fenra1::testing {
namespace {

using stiffener::testing::FrameLayout;
using stiffener::testing::LayoutOf;
using stiffener::testing::MovedControls;

using ResultLabels = stiffener::testing::StartedOutputFrame<Fenra1Harness>;

TEST_F(ResultLabels, EveryResultLabelHoldsTheWidestTextOfItsPattern) {
  stiffener::testing::ExpectEveryValueLabelHoldsItsWidestTexts(*h.window);
}

TEST_F(ResultLabels, AValueTooWideForItsLabelShowsInExponentFormNeverCut) {
  // A lateral pressure of 1e7 MPa: the plate carries it 65 million times over.
  h.enterAndLeave("ip", "1e7");
  ASSERT_EQ(h.session.CalculationError, 0);
  const std::string factor = platform::formatPattern(h.session.record.UFla, "#0.00");
  ASSERT_GT(factor.size(), 9u);
  EXPECT_EQ(h.text("oufla"), platform::ExponentFormOf(factor, '.'));
  EXPECT_EQ(h.text("oufla").substr(0, 6), "6.57E+");
  // A force below a million stays whole.
  h.window->view().setText("or2", "-999999.9");
  EXPECT_EQ(h.text("or2"), "-999999.9");
}

TEST_F(ResultLabels, TheOutputColumnsKeepTheirPlacesFromRunToRun) {
  auto* fr3 = h.window->findChild<QGroupBox*>("fr3");
  const auto layout = [&] { return LayoutOf(*fr3, {"oerror"}); };
  const FrameLayout start = layout();
  struct Run {
    const char* what;
    const char* box;
    const char* typed;
  };
  const Run runs[] = {
      {"large usage factor", "ip", "1e7"},       {"default stresses", "ip", "0"},
      {"transverse stress", "isigx1", "0"},      {"transverse stress", "isigx2", "0"},
      {"transverse stress", "isigy1", "-50"},    {"shear only", "isigy1", "0"},
      {"shear only", "itau", "50"},              {"failed run", "itau", "250"},
  };
  for (const Run& run : runs) {
    h.enterAndLeave(run.box, run.typed);
    EXPECT_EQ(MovedControls(start, layout()), "") << run.what << " (" << run.box << " = " << run.typed << "), stress case "
                                                  << h.session.record.PlateStressCase;
  }
  EXPECT_TRUE(h.window->findChild<QLabel*>("oerror")->isVisible());
}

}  // namespace
}  // namespace fenra1::testing
