// The result labels of the output frame as the user meets them: wide enough for every value of
// their pattern below the label's range, a wider value in the exponent form rather than cut, and
// columns that stay where they are whatever the run showed, the error line included.
#include <QGroupBox>
#include <QLabel>

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "platform/core/exponent_form.h"
#include "platform/core/number_format.h"
#include "programs/common/tests/support/output_frame_checks.h"

namespace fenra2::testing {
namespace {

using stiffener::testing::FrameLayout;
using stiffener::testing::LayoutOf;
using stiffener::testing::MovedControls;

using ResultLabels = stiffener::testing::StartedOutputFrame<Fenra2WindowHarness>;

TEST_F(ResultLabels, EveryResultLabelHoldsTheWidestTextOfItsPattern) {
  stiffener::testing::ExpectEveryValueLabelHoldsItsWidestTexts(*h.window);
}

TEST_F(ResultLabels, AValueTooWideForItsLabelShowsInExponentFormNeverCut) {
  // A compression of a thousand million MPa: millions of times what the plate carries.
  typeAndLeave("isigx1", "-1e9");
  const std::string factor = platform::formatPattern(h.session.record.UF, "#0.00");
  ASSERT_GT(factor.size(), 9u);
  EXPECT_EQ(h.text("oufb"), platform::ExponentFormOf(factor, '.'));
  h.window->view().setText("osigxrd", "-999999.9");
  EXPECT_EQ(h.text("osigxrd"), "-999999.9");
}

TEST_F(ResultLabels, TheOutputColumnsKeepTheirPlacesFromRunToRun) {
  auto* fr3 = h.window->findChild<QGroupBox*>("fr3");
  const auto layout = [&] { return LayoutOf(*fr3, {"oerror"}); };
  const FrameLayout start = layout();
  typeAndLeave("isigx1", "-1e9");
  EXPECT_EQ(MovedControls(start, layout()), "") << "large usage factor";
  typeAndLeave("isigx1", "-100");
  typeAndLeave("ib", "0");
  ASSERT_TRUE(h.window->findChild<QLabel*>("oerror")->isVisible());
  EXPECT_EQ(MovedControls(start, layout()), "") << "failed run";
  // However long the reason, the error line wraps inside the frame.
  h.window->view().setText("oerror", "ERROR in Calculation ! " + std::string(40, 'x') + " " + std::string(300, 'y'));
  EXPECT_EQ(MovedControls(start, layout()), "") << "long reason";
  auto* error = h.window->findChild<QLabel*>("oerror");
  EXPECT_TRUE(fr3->contentsRect().contains(QRect(error->mapTo(fr3, QPoint(0, 0)), error->size())));
}

}  // namespace
}  // namespace fenra2::testing
