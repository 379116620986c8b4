/*
 * Places a window's frames and panels in two stages. LayOutFrames sizes the three frames by
 * fractions of W and H and returns the rounded sizes. The two panel functions work from those
 * sizes and do not read the frames back, so they need the result of the latest LayOutFrames.
 * Children inside a panel are given in the panel's own y-up units, which ChildRectInUnits turns
 * into pixels.
 */
#include "plate/window/frame_layout.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "platform/core/number_parse.h"
#include "platform/core/user_scale.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_view_port.h"

namespace plate {

namespace {

// Window positions are whole pixels, rounded half to even.
int Whole(double value) { return static_cast<int>(std::nearbyint(value)); }
// Sizes are noted in 16 bits: a value that rounds past 32767 ends in the conversion's
// OverflowError, not in a wrapped size.
std::int16_t Noted(double value) { return platform::toInt16Rounded(value); }

// qobject_cast gives null for a widget of another class, so a wrong control ends in the exception
// and callers can use the reference unchecked.
platform::PictureBox& Picture(platform::QtViewPort& form, const char* name) {
  auto* box = qobject_cast<platform::PictureBox*>(form.widget(name));
  if (box == nullptr) throw platform::UnsupportedControlError(name, "a picture-box scale");
  return *box;
}

// A panel of a frame: its size and place as fractions of the frame's noted size.
void PlacePanel(QWidget& panel, int frameWidth, int frameHeight) {
  panel.setGeometry(Whole(0.025 * frameWidth), Whole(0.06 * frameHeight), Whole(0.95 * frameWidth),
                    Whole(0.925 * frameHeight));
}

// Takes the panel's current pixel size, so the panel must have been placed first. At least 1 pixel
// each way keeps a collapsed panel from giving a scale of zero extent.
platform::UserScale ScaleOf(const QWidget& panel, double x1, double y1, double x2, double y2) {
  return platform::UserScale::fromCorners(x1, y1, x2, y2, std::max(panel.width(), 1), std::max(panel.height(), 1));
}

}  // namespace

QRect ChildRectInUnits(const platform::UserScale& scale, double left, double top, double width, double height) {
  const platform::DevicePoint a = scale.toDevice(left, top);
  // The lower edge is top - height because y grows upwards.
  const platform::DevicePoint b = scale.toDevice(left + width, top - height);
  // The edges are rounded, not the width, so children that meet at a unit meet at the same pixel.
  // In a panel 532 pixels wide for 100 units, 60 to 100 runs from 319 (319.2) to 532, which is 213
  // wide.
  const int x1 = Whole(std::min(a.x, b.x));
  const int y1 = Whole(std::min(a.y, b.y));
  const int x2 = Whole(std::max(a.x, b.x));
  const int y2 = Whole(std::max(a.y, b.y));
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

FrameSizes LayOutFrames(platform::QtViewPort& form, int W, int H) {
  FrameSizes sizes;
  sizes.fr1Width = Noted(0.4 * W);
  sizes.frameHeight = Noted(0.55 * H);
  form.widget("fr1")->setGeometry(Whole(0.01 * W), 0, sizes.fr1Width, sizes.frameHeight);

  sizes.fr2Width = Noted(0.56 * W);
  sizes.fr2Height = Noted(0.55 * H);
  form.widget("fr2")->setGeometry(Whole(0.42 * W), 0, sizes.fr2Width, sizes.frameHeight);

  sizes.fr3Width = Noted(0.97 * W);
  sizes.fr3Height = Noted(0.55 * H);
  form.widget("fr3")->setGeometry(Whole(0.01 * W), Whole(0.56 * H), sizes.fr3Width, Whole(0.34 * H));

  form.setVisible("test", false);
  return sizes;
}

void PlaceGeneralPanel(platform::QtViewPort& form, const FrameSizes& sizes) {
  platform::PictureBox& pic1 = Picture(form, "pic1");
  PlacePanel(pic1, sizes.fr1Width, sizes.frameHeight);
  pic1.target().setScale(0, 10, 40, 0);
  // Only the width of this rectangle is used; the three children keep their own places and
  // heights.
  const int width = ChildRectInUnits(ScaleOf(pic1, 0, 10, 40, 0), 0, 10, 39, 1).width();
  for (const char* name : {"iproj", "iident", "fr11"}) form.widget(name)->setFixedWidth(width);
}

void PlaceGeometryPanel(platform::QtViewPort& form, const FrameSizes& sizes) {
  platform::PictureBox& pic2 = Picture(form, "pic2");
  PlacePanel(pic2, sizes.fr2Width, sizes.fr2Height);
  pic2.target().setScale(0, 75, 100, 0);
  const platform::UserScale scale = ScaleOf(pic2, 0, 75, 100, 0);

  platform::PictureBox& pic22 = Picture(form, "pic22");
  pic22.setGeometry(ChildRectInUnits(scale, 0, 75, 59, 50));
  // The same units over a smaller area: with pic2 532 pixels wide, a unit across is 5.32 pixels
  // there but 3.14 in pic22, which is 314 wide.
  pic22.target().setScale(0, 75, 100, 0);
  form.widget("fr22")->setGeometry(ChildRectInUnits(scale, 60, 75, 40, 50));
  // Starts at y 25, where pic22 and fr22 end (75 - 50).
  form.widget("fr21")->setGeometry(ChildRectInUnits(scale, 1, 25, 99, 24));
}

}  // namespace plate
