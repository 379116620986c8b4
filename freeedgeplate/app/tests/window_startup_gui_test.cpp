// Start-up of the fenra2 window: the defaults in their boxes, the first grade applied, the first
// results, the caption, and the frames laid out by fractions of the window.
#include <QGroupBox>

#include <cmath>
#include <cstdlib>

#include "platform/qt/picture_box.h"

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "platform/core/ports/view_port.h"
#include "platform/qt/qt_view_port.h"

namespace fenra2::testing {
namespace {

TEST(Fenra2StartUp, ShowsTheDefaultCaseAndItsResults) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.window->windowTitle().toStdString(), "FENRA2: New File");
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_EQ(h.session.DialogFolder, h.folder.path().string());

  // The first grade, S235, gives 225 MPa at 20 mm.
  EXPECT_EQ(h.session.record.grade, 0);
  EXPECT_EQ(h.session.record.fy, 225);
  EXPECT_EQ(h.gradeList()->currentIndex(), 0);
  EXPECT_EQ(h.gradeList()->count(), 4);
  EXPECT_EQ(h.text("ifyk"), "225");
  EXPECT_FALSE(h.box("ifyk")->isEnabled());

  EXPECT_EQ(h.text("iproj"), "Project");
  EXPECT_EQ(h.text("iident"), "Test");
  EXPECT_EQ(h.text("ie"), "2.10E+5");
  EXPECT_EQ(h.text("igm"), "1.15");
  EXPECT_EQ(h.text("it"), "20.0");
  EXPECT_EQ(h.text("ib"), "500");
  EXPECT_EQ(h.text("isigx1"), "-100.0");

  EXPECT_EQ(h.text("olamdap"), "1.32");
  EXPECT_EQ(h.text("ocx"), "0.63");
  EXPECT_EQ(h.text("osigxrd"), "123.5");
  EXPECT_EQ(h.text("oufb"), "0.81");
  EXPECT_EQ(h.window->findChild<QLabel*>("oufb")->palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_FALSE(h.window->findChild<QLabel*>("oerror")->isVisible());
  EXPECT_TRUE(h.notifier.messages.empty());
  // The report grid was measured once.
  EXPECT_EQ(h.session.reportColumns, 108);
}

TEST(Fenra2StartUp, CommaSystemShowsTheComma) {
  Fenra2WindowHarness h({"1,1"});
  ASSERT_TRUE(h.start());
  EXPECT_NE(h.session.DecimalSeparatorFlag, 0);
  EXPECT_EQ(h.text("igm"), "1,15");
  EXPECT_EQ(h.text("ie"), "2,10E+5");
  EXPECT_EQ(h.text("osigxrd"), "123,5");
}

TEST(Fenra2StartUp, WithoutTheGradeTableTheProgramCannotStart) {
  Fenra2WindowHarness h({"1.1", false});
  EXPECT_FALSE(h.window->startUp());
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_NE(h.notifier.messages.front().text.find("matpl.dat"), std::string::npos);
}

TEST(Fenra2StartUp, FramesFollowTheWindowsOuterSize) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.window->resize(900, 700);
  h.window->activate();
  const int W = h.window->frameGeometry().width();
  const int H = h.window->frameGeometry().height();
  auto* fr1 = h.window->findChild<QGroupBox*>("fr1");
  auto* fr2 = h.window->findChild<QGroupBox*>("fr2");
  auto* fr3 = h.window->findChild<QGroupBox*>("fr3");
  EXPECT_EQ(fr1->width(), static_cast<int>(std::nearbyint(0.4 * W)));
  EXPECT_EQ(fr2->x(), static_cast<int>(std::nearbyint(0.42 * W)));
  EXPECT_EQ(fr2->height(), static_cast<int>(std::nearbyint(0.55 * H)));
  EXPECT_EQ(fr3->y(), static_cast<int>(std::nearbyint(0.56 * H)));
  EXPECT_EQ(fr3->width(), static_cast<int>(std::nearbyint(0.97 * W)));
  EXPECT_EQ(fr3->height(), static_cast<int>(std::nearbyint(0.34 * H)));
  EXPECT_FALSE(h.window->findChild<QLabel*>("test")->isVisible());
  // The sketch box is scaled 100 across and 75 up.
  auto* pic22 = h.window->findChild<platform::PictureBox*>("pic22");
  ASSERT_NE(pic22, nullptr);
  EXPECT_DOUBLE_EQ(pic22->target().scale().width, 100);
  EXPECT_DOUBLE_EQ(pic22->target().scale().height, -75);
  if (const char* shot = std::getenv("FENRA2_SCREENSHOT")) h.window->grab().save(shot);
}

}  // namespace
}  // namespace fenra2::testing
