// File > Print of fenra1 through the recording printer: the box being edited is committed and
// the case recalculated before the report page is printed.
#include <QAction>

#include <gtest/gtest.h>

#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "platform/core/number_format.h"
#include "plate/app/print_command.h"
#include "plate/app/tests/support/fenra1_window_fixture.h"

namespace fenra1 {
namespace {

using platform::RecordingDrawTarget;


// The text printed at (x, row) of the page grid, if any.
std::optional<RecordingDrawTarget::Text> TextOnRow(const RecordingDrawTarget& page, double row,
                                                   const std::string& text) {
  for (const auto& t : page.texts())
    if (std::abs(t.y - row) < 1e-9 && t.text == text) return t;
  return std::nullopt;
}

class Fenra1Print : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.start());
    InstallPrintCommand(*h.commands, h.session, printer, h.notifier, clock, columns);
  }
  void print() { h.window->menuAction("mnuprint")->trigger(); }

  testing::Fenra1Harness h;
  platform::RecordingPrintProvider printer;
  platform::FixedClock clock{"31.12.2026", 14, 5};
  std::int16_t columns = 100;  // the left margin is 10
};

TEST_F(Fenra1Print, TheBoxBeingEditedIsCommittedAndTheCaseRecalculatedFirst) {
  const double before = h.session.record.SigjMax;
  h.typeInto("isigx1", "-80");
  print();

  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_TRUE(printer.jobs[0]->ended);
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.record.Sigx1, -80);
  const auto& page = printer.jobs[0]->page;
  EXPECT_TRUE(TextOnRow(page, 38, "-80.0")) << "the typed stress";
  // The results on the page are those of the typed stress, not of the one before.
  EXPECT_NE(h.session.record.SigjMax, before);
  EXPECT_TRUE(TextOnRow(page, 47, platform::formatPattern(h.session.record.SigjMax, "#0.0")));
  EXPECT_TRUE(TextOnRow(page, 11, "Project"));
  EXPECT_TRUE(TextOnRow(page, 13, "New File"));
}

TEST_F(Fenra1Print, ThePageGridIsTheOneMeasuredAtStartUp) {
  // Measured after the command was installed, as the start-up does.
  columns = 120;
  print();
  ASSERT_EQ(printer.jobs.size(), 1u);
  auto label = TextOnRow(printer.jobs[0]->page, 13, "Filename:");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, 12);
}

TEST_F(Fenra1Print, ACancelledDialogPrintsNothingAndSaysNothing) {
  printer.choice = std::nullopt;
  print();
  EXPECT_EQ(printer.dialogsShown, 1);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(h.notifier.messages.empty());
}

TEST_F(Fenra1Print, EveryCopyIsAJobAndAFailedJobIsReportedAndEnded) {
  printer.choice = platform::PrintChoice{3};
  printer.failEndAtJob = 2;
  print();
  ASSERT_EQ(printer.jobs.size(), 2u) << "no copy after the failed one";
  EXPECT_TRUE(printer.jobs[0]->ended);
  EXPECT_TRUE(printer.jobs[1]->aborted);
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_NE(h.notifier.messages[0].text.find("the printer is out of paper"), std::string::npos);
}

TEST(Fenra1LoadSketch, ThePictureBoxDrawsThePlateLoadSketch) {
  plate::PlateCase c;
  plate::SetCaseDefaults(c);
  RecordingDrawTarget box{400, 300};
  box.setScale(0, 75, 100, 0);
  const auto draw = DefaultFenra1Procedures().drawLoadSketch;
  ASSERT_TRUE(draw);
  draw(box, c, 0, 0);
  ASSERT_FALSE(box.rectangles().empty());
  EXPECT_DOUBLE_EQ(box.rectangles()[0].x1, 35);
  EXPECT_DOUBLE_EQ(box.rectangles()[0].y2, 45);
  EXPECT_TRUE(box.findText("Sigx")) << "the default case's longitudinal stresses";
}

}  // namespace
}  // namespace fenra1
