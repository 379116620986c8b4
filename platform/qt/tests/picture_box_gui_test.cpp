// The picture box draws its sketch only in its paint event, in the user scale the handler sets,
// with text at its top-left corner in the box's own font metrics.
#include <stdexcept>

#include <QApplication>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/qt/picture_box.h"

namespace platform {
namespace {

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

bool anyDarkIn(const QImage& image, QRect area) {
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isDark(image, x, y)) return true;
  return false;
}

// A 400 by 300 pixel box scaled like the main window's sketch boxes: 100 across, 75 up, y up,
// so one unit is 4 pixels each way.
class SketchPictureBox : public ::testing::Test {
 protected:
  SketchPictureBox() { box.resize(400, 300); }

  void drawWith(std::function<void(DrawTarget&)> sketch) {
    box.setPaintHandler([this, sketch](DrawTarget& t) {
      ++paints;
      t.setScale(0, 75, 100, 0);
      sketch(t);
    });
  }

  QImage render() {
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    box.render(&image);
    return image;
  }

  PictureBox box;
  int paints = 0;
};

TEST_F(SketchPictureBox, DrawsTheHandlerOnlyInItsPaintEvent) {
  drawWith([](DrawTarget& t) { t.line(0, 0, 100, 75); });
  box.refresh();
  box.target().line(0, 75, 100, 0);  // outside a paint: draws nothing, breaks nothing
  EXPECT_EQ(paints, 0) << "a refresh schedules a repaint, it does not draw at once";
  render();
  EXPECT_EQ(paints, 1);
}

TEST_F(SketchPictureBox, EachPaintStartsFromACleanBox) {
  bool first = true;
  drawWith([&first](DrawTarget& t) {
    if (first) t.filledRectangle(0, 0, 100, 75, Rgb{0, 0, 0});
    first = false;
  });
  EXPECT_TRUE(isDark(render(), 200, 150));
  EXPECT_FALSE(isDark(render(), 200, 150)) << "the second paint must clear the first";
}

TEST_F(SketchPictureBox, LinesLandWhereTheUserScalePutsThem) {
  drawWith([](DrawTarget& t) { t.rectangle(35, 20, 75, 45); });
  auto image = render();
  // (35, 45) is pixel (140, 120); (75, 20) is pixel (300, 220).
  EXPECT_TRUE(isDark(image, 140, 170));  // left edge
  EXPECT_TRUE(isDark(image, 300, 170));  // right edge
  EXPECT_TRUE(isDark(image, 220, 120));  // top edge
  EXPECT_TRUE(isDark(image, 220, 220));  // bottom edge
  EXPECT_FALSE(isDark(image, 220, 170));  // inside
  EXPECT_FALSE(isDark(image, 100, 170));  // outside
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255)) << "the box is cleared to its back colour";
}

TEST_F(SketchPictureBox, TextHangsFromItsTopLeftCorner) {
  double width = 0, height = 0;
  drawWith([&](DrawTarget& t) {
    t.setFontSize(12);
    t.setCurrentX(10);
    t.setCurrentY(70);  // pixel (40, 20)
    t.print("Sigx");
    width = t.textWidth("Sigx");
    height = t.textHeight("Sigx");
  });
  auto image = render();
  ASSERT_GT(width, 0);
  QRect textBox(40, 20, static_cast<int>(width * 4), static_cast<int>(height * 4));
  EXPECT_TRUE(anyDarkIn(image, textBox));
  EXPECT_FALSE(anyDarkIn(image, QRect(0, 0, 400, 18)));
  EXPECT_FALSE(anyDarkIn(image, QRect(0, 0, 38, 300)));
  EXPECT_FALSE(anyDarkIn(image, QRect(textBox.right() + 3, 0, 400, 300)));
}

TEST_F(SketchPictureBox, PenColourAndWidthReachThePixels) {
  drawWith([](DrawTarget& t) {
    t.setForeColor(Rgb{0, 0, 255});
    t.setDrawWidth(9);
    t.line(0, 37.5, 100, 37.5);  // pixel row 150, 9 pixels thick
  });
  auto image = render();
  EXPECT_EQ(image.pixel(200, 150), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(200, 147), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(200, 140), qRgb(255, 255, 255));
}

TEST_F(SketchPictureBox, AFailingSketchLeavesTheProgramRunning) {
  drawWith([](DrawTarget& t) {
    t.line(0, 0, 100, 75);
    throw std::runtime_error("sketch failed");
  });
  render();
  EXPECT_EQ(box.lastPaintError(), "sketch failed");
  drawWith([](DrawTarget&) {});
  render();
  EXPECT_TRUE(box.lastPaintError().empty());
}

TEST_F(SketchPictureBox, PlacesAChildGivenInUserUnits) {
  drawWith([](DrawTarget&) {});
  render();
  // 10 units across from x = 20, 7.5 units down from y = 60: pixels (80, 60), 40 by 30.
  EXPECT_EQ(box.deviceRect(20, 60, 10, -7.5), QRect(80, 60, 40, 30));
}

TEST(FontSubstitution, ArialIsDrawnInAMetricCompatibleFreeFont) {
  installFontSubstitutions();
  QFontInfo info(toQFont(FontSpec{"Arial", 10}));
  EXPECT_EQ(info.family().toStdString(), "Liberation Sans");
}

}  // namespace
}  // namespace platform
