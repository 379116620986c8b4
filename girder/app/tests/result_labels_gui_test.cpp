// The result labels of the output frame as the user meets them: wide enough for every value of
// their pattern below the label's range, a wider value in the exponent form rather than cut, and
// columns that stay where they are whatever the run showed, the shear note and the error line
// included.
#include <QGroupBox>
#include <QLabel>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/core/exponent_form.h"
#include "platform/core/number_format.h"
#include "programs/common/tests/support/output_frame_checks.h"

namespace durva::testing {
namespace {

using stiffener::testing::FrameLayout;
using stiffener::testing::LayoutOf;
using stiffener::testing::MovedControls;

using ResultLabels = stiffener::testing::StartedOutputFrame<DurvaWindowHarness>;

TEST_F(ResultLabels, EveryResultLabelHoldsTheWidestTextOfItsPattern) {
  stiffener::testing::ExpectEveryValueLabelHoldsItsWidestTexts(*h.window);
}

TEST_F(ResultLabels, AValueTooWideForItsLabelShowsInExponentFormNeverCut) {
  // A support moment of 1e30 kNm passes every width a label can have.
  h.typeAndLeave("im1", "1e30");
  const std::string moment = platform::formatPattern(h.session.record.M1gSd, "#0.0");
  ASSERT_GT(moment.size(), 20u);
  EXPECT_EQ(shown("om1gsd"), platform::ExponentFormOf(moment, '.'));
  // Five and six digits of a large girder stay whole.
  for (const char* whole : {"11295.5", "-130008.3", "-999999.9"}) {
    h.window->view().setText("onrd", whole);
    EXPECT_EQ(shown("onrd"), whole);
  }
  h.window->view().setText("onrd", "34385447.1");
  EXPECT_EQ(shown("onrd"), "3.44E+7");
}

TEST_F(ResultLabels, TheOutputColumnsKeepTheirPlacesFromRunToRun) {
  auto* fr4 = h.control<QGroupBox>("fr4");
  const auto layout = [&] { return LayoutOf(*fr4, {"calcerror", "shearnote"}); };
  // The default case shows the shear note; a case without lateral pressure has none.
  ASSERT_FALSE(shown("shearnote").empty());
  const FrameLayout start = layout();
  h.typeAndLeave("ip1", "0");
  ASSERT_EQ(shown("shearnote"), "");
  EXPECT_EQ(MovedControls(start, layout()), "") << "without the shear note";
  h.typeAndLeave("ip1", "0.1");
  h.typeAndLeave("im1", "1e30");
  EXPECT_EQ(MovedControls(start, layout()), "") << "large results";
  h.typeInto("it", "0");
  h.pressTab("it");
  ASSERT_TRUE(h.control<QLabel>("calcerror")->isVisible());
  EXPECT_EQ(MovedControls(start, layout()), "") << "failed run";
  // The note wraps inside its column.
  h.window->view().setText("shearnote", "UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8");
  auto* note = h.control<QLabel>("shearnote");
  stiffener::testing::SettleLayouts(*h.window);
  EXPECT_EQ(note->width(), h.control<QLabel>("ovrd")->parentWidget()->width());
  EXPECT_GE(note->height(), note->heightForWidth(note->width()));
}

}  // namespace
}  // namespace durva::testing
