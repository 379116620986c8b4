/*
 * Checks the layout on real widgets against exact pixel rectangles. The fixture builds the named
 * frames and panels under one window and a view port over them. The panel test passes on the sizes
 * LayOutFrames returned, as the panels depend on them, and the last test checks the unit
 * conversion alone, without widgets.
 */
#include "plate/window/frame_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/core/user_scale.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_view_port.h"

namespace plate {
namespace {

// A window with the frames and panels of a plate program's main window, by their names.
class PlateFrames : public ::testing::Test {
 protected:
  // The nesting matters: geometry() is relative to the parent, so pic1 is measured inside fr1, and
  // iproj inside pic1.
  PlateFrames() {
    window.setObjectName("fenra");
    auto named = [](QWidget* w, const char* name) {
      w->setObjectName(name);
      return w;
    };
    fr1 = named(new QGroupBox(&window), "fr1");
    fr2 = named(new QGroupBox(&window), "fr2");
    fr3 = named(new QGroupBox(&window), "fr3");
    test = named(new QLabel(&window), "test");
    // named() returns a plain QWidget pointer; the cast back holds because the object was created
    // as a PictureBox on the same line.
    pic1 = static_cast<platform::PictureBox*>(named(new platform::PictureBox(fr1), "pic1"));
    iproj = named(new QLineEdit(pic1), "iproj");
    iident = named(new QLineEdit(pic1), "iident");
    fr11 = named(new QGroupBox(pic1), "fr11");
    pic2 = static_cast<platform::PictureBox*>(named(new platform::PictureBox(fr2), "pic2"));
    pic22 = static_cast<platform::PictureBox*>(named(new platform::PictureBox(pic2), "pic22"));
    fr22 = named(new QGroupBox(pic2), "fr22");
    fr21 = named(new QGroupBox(pic2), "fr21");
    view = std::make_unique<platform::QtViewPort>(&window);
  }

  // The window deletes its child widgets, so the raw pointers need no cleanup. view is declared
  // after it and is therefore destroyed first.
  QWidget window;
  QWidget *fr1, *fr2, *fr3, *test, *iproj, *iident, *fr11, *fr22, *fr21;
  platform::PictureBox *pic1, *pic2, *pic22;
  std::unique_ptr<platform::QtViewPort> view;
};

TEST_F(PlateFrames, FramesFollowTheOuterSizeAtEachActivation) {
  FrameSizes sizes = LayOutFrames(*view, 1024, 730);
  EXPECT_EQ(sizes.fr1Width, 410);  // 409.6
  EXPECT_EQ(sizes.frameHeight, 402);  // 401.5 rounds to the even 402
  EXPECT_EQ(sizes.fr2Width, 573);  // 573.44
  EXPECT_EQ(sizes.fr3Width, 993);  // 993.28
  EXPECT_EQ(sizes.fr2Height, 402);
  EXPECT_EQ(sizes.fr3Height, 402);
  EXPECT_EQ(fr1->geometry(), QRect(10, 0, 410, 402));
  EXPECT_EQ(fr2->geometry(), QRect(430, 0, 573, 402));
  EXPECT_EQ(fr3->geometry(), QRect(10, 409, 993, 248));  // top 408.8, height 248.2
  EXPECT_TRUE(test->isHidden());

  // Resized and activated again: the frames follow.
  sizes = LayOutFrames(*view, 800, 600);
  // The two values of 336 come from different fractions: 0.42 x 800 across and 0.56 x 600 down.
  EXPECT_EQ(fr2->geometry().left(), 336);
  EXPECT_EQ(fr3->geometry().top(), 336);
  EXPECT_EQ(sizes.fr1Width, 320);
  EXPECT_EQ(sizes.frameHeight, 330);
}

TEST_F(PlateFrames, PanelsArePlacedInTheirFramesAndTheirOwnUnits) {
  const FrameSizes sizes = LayOutFrames(*view, 1000, 800);  // fr1 400 x 440, fr2 560 x 440
  PlaceGeneralPanel(*view, sizes);
  EXPECT_EQ(pic1->geometry(), QRect(10, 26, 380, 407));  // 0.025 x 400, 0.06 x 440 = 26.4, 0.95 x 400, 0.925 x 440
  EXPECT_EQ(iproj->width(), 370);  // 39 of 40 units of 380 pixels: 370.5, rounded to the even 370
  EXPECT_EQ(iident->width(), iproj->width());
  EXPECT_EQ(fr11->width(), iproj->width());
  const platform::UserScale s1 = pic1->target().scale();
  EXPECT_DOUBLE_EQ(s1.left, 0);
  EXPECT_DOUBLE_EQ(s1.top, 10);
  EXPECT_DOUBLE_EQ(s1.width, 40);
  // Negative because the scale runs from 10 at the top to 0 at the bottom.
  EXPECT_DOUBLE_EQ(s1.height, -10);

  PlaceGeometryPanel(*view, sizes);
  // From fr2's noted 560 x 440: 0.025 x 560 = 14, 0.06 x 440 = 26.4, 0.95 x 560 = 532 and 0.925 x
  // 440 = 407.
  EXPECT_EQ(pic2->geometry(), QRect(14, 26, 532, 407));
  // pic2 is 532 x 407 pixels for 100 x 75 units.
  EXPECT_EQ(pic22->geometry(), QRect(0, 0, 314, 271));   // 59 units = 313.88, 50 units = 271.3
  EXPECT_EQ(fr22->geometry(), QRect(319, 0, 213, 271));  // from 60 units = 319.2 to 100
  // The height is the difference of the rounded edges, 402 - 271 = 131; rounding the 24 units by
  // themselves (130.24) would give 130.
  EXPECT_EQ(fr21->geometry(), QRect(5, 271, 527, 131));  // 1 to 100 units, y 25 (271.3) down to 1 (401.6)
  const platform::UserScale s22 = pic22->target().scale();
  // pic22 spans the full 75 units although it covers only 50 of pic2's.
  EXPECT_DOUBLE_EQ(s22.top, 75);
  EXPECT_DOUBLE_EQ(s22.width, 100);
  EXPECT_DOUBLE_EQ(s22.height, -75);
}

TEST(ChildRectInUnits, HangsDownFromItsTopInAYUpScale) {
  // 200 x 150 pixels for 100 x 75 units make 2 pixels a unit both ways. A top of 25 lies 50 units
  // below 75, so it lands at pixel 100.
  const auto scale = platform::UserScale::fromCorners(0, 75, 100, 0, 200, 150);
  EXPECT_EQ(ChildRectInUnits(scale, 0, 75, 50, 25), QRect(0, 0, 100, 50));
  EXPECT_EQ(ChildRectInUnits(scale, 50, 25, 50, 25), QRect(100, 100, 100, 50));
}

}  // namespace
}  // namespace plate
