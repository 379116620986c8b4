// The result labels of the output frames as the user meets them: wide enough for every value of
// their pattern below the label's range, a wider value in the exponent form rather than cut, and
// columns that stay where they are whatever the run showed.
#include <QGroupBox>
#include <QLabel>

#include "platform/core/exponent_form.h"
#include "platform/core/number_format.h"
#include "programs/common/tests/support/output_frame_checks.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

using ResultLabels = stiffener::testing::StartedOutputFrame<TavroWindowHarness>;

TEST_F(ResultLabels, EveryResultLabelHoldsTheWidestTextOfItsPattern) {
  // The moment-only frame fr5 is hidden at start-up; its labels are laid out all the same.
  ExpectEveryValueLabelHoldsItsWidestTexts(*h.window);
}

TEST_F(ResultLabels, AValueTooWideForItsLabelShowsInExponentFormNeverCut) {
  // A lateral pressure of 1e30 MPa: the moments pass every width a label can have.
  typeAndLeave("ip1", "1e30");
  const std::string moment = platform::formatPattern(h.session.record.M1sSd, "#0.0");
  ASSERT_GT(moment.size(), 20u);
  EXPECT_EQ(shown("om1sd"), platform::ExponentFormOf(moment, '.'));
  EXPECT_EQ(shown("om1sd").substr(0, 6), "4.50E+");

  // The force of the report that was cut to "4385447.1"; a value below a million stays whole.
  h.window->view().setText("onsd", "34385447.1");
  EXPECT_EQ(shown("onsd"), "3.44E+7");
  h.window->view().setText("onsd", "-999999.9");
  EXPECT_EQ(shown("onsd"), "-999999.9");
  h.window->view().setText("ouf1s", "1234567890123.45");
  EXPECT_EQ(shown("ouf1s"), "1.23E+12");
  h.window->view().setText("ouf1s", "-999.99");
  EXPECT_EQ(shown("ouf1s"), "-999.99");
  // A value that has none keeps its dash.
  h.window->view().setText("onsd", "-");
  EXPECT_EQ(shown("onsd"), "-");
}

TEST_F(ResultLabels, TheOutputColumnsKeepTheirPlacesFromRunToRun) {
  auto* fr4 = h.control<QGroupBox>("fr4");
  const FrameLayout start = LayoutOf(*fr4, {"Error_04"});
  // Large results of a run that passes, of one that fails on the Euler force, and a run that
  // fails on a plate without thickness.
  typeAndLeave("ip1", "1e30");
  EXPECT_FALSE(h.control<QLabel>("Error_04")->isVisible());
  EXPECT_EQ(MovedControls(start, LayoutOf(*fr4, {"Error_04"})), "") << "large results";
  typeAndLeave("ip1", "0");
  typeAndLeave("isigx1", "-2330000");
  EXPECT_TRUE(h.control<QLabel>("Error_04")->isVisible());
  EXPECT_EQ(MovedControls(start, LayoutOf(*fr4, {"Error_04"})), "") << "Euler force reached";
  typeAndLeave("isigx1", "-100");
  typeAndLeave("it", "0");
  EXPECT_TRUE(h.control<QLabel>("Error_04")->isVisible());
  EXPECT_EQ(MovedControls(start, LayoutOf(*fr4, {"Error_04"})), "") << "failed run";
  // The error line wraps inside its column, clear of the z* buttons.
  auto* error = h.control<QLabel>("Error_04");
  const QRect line(error->mapTo(fr4, QPoint(0, 0)), error->size());
  EXPECT_GE(line.height(), error->heightForWidth(line.width()));
  EXPECT_TRUE(fr4->contentsRect().contains(line));
  EXPECT_FALSE(line.intersects(QRect(h.control<QWidget>("frz")->mapTo(fr4, QPoint(0, 0)), h.control<QWidget>("frz")->size())));
}

TEST_F(ResultLabels, TheRecommendedLengthKeepsTheTextsAfterItInPlace) {
  auto* olk = h.control<QLabel>("olk");
  const QRect before = olk->geometry();
  h.window->view().setText("olk", "1234567");
  SettleLayouts(*h.window);
  EXPECT_EQ(olk->geometry(), before);
  EXPECT_EQ(olk->text().toStdString(), "1234567");
}

}  // namespace
}  // namespace stiffener::testing
