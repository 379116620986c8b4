// The frame layout of the main window: the three frames by fractions of the window's outer size
// on every activation, and the two panels inside fr1 and fr2 with their children placed in the
// panels' own units.
#include <algorithm>
#include <cmath>

#include <QGroupBox>
#include <QLabel>

#include "freeedgeplate/app/fenra2/fenra2_window.h"
#include "freeedgeplate/app/fenra2/text_field.h"
#include "platform/qt/picture_box.h"

namespace fenra2 {

namespace {

// Layout products are rounded half to even, as the window's whole numbers are.
int whole(double value) { return static_cast<int>(std::nearbyint(value)); }

// Where a child given by left, top, width and height in a y-up panel scale goes, in pixels of
// the panel: it hangs down from top.
QRect rectInUnits(const platform::PictureBox& panel, double left, double top, double width, double height) {
  const platform::UserScale s = panel.target().scale();
  const double bottom = s.height < 0 ? top - height : top + height;
  const platform::DevicePoint a = s.toDevice(left, top);
  const platform::DevicePoint b = s.toDevice(left + width, bottom);
  return QRect(QPoint(whole(std::min(a.x, b.x)), whole(std::min(a.y, b.y))),
               QPoint(whole(std::max(a.x, b.x)) - 1, whole(std::max(a.y, b.y)) - 1));
}

}  // namespace

void Fenra2Window::activate() {
  const double W = frameGeometry().width();
  const double H = frameGeometry().height();

  sizes_.fr1Width = whole(0.4 * W);
  sizes_.frameHeight = whole(0.55 * H);
  fr1_->setGeometry(whole(0.01 * W), 0, sizes_.fr1Width, sizes_.frameHeight);
  sizes_.fr2Width = whole(0.56 * W);
  sizes_.fr2Height = whole(0.55 * H);
  fr2_->setGeometry(whole(0.42 * W), 0, sizes_.fr2Width, sizes_.frameHeight);
  sizes_.fr3Width = whole(0.97 * W);
  fr3_->setGeometry(whole(0.01 * W), whole(0.56 * H), sizes_.fr3Width, whole(0.34 * H));
  test_->hide();
  placeGeneralPanel();
  placeGeometryPanel();

  for (const auto& step : activationSteps_) step();
}

// pic1 inside fr1, 40 units across and 10 up; the two text boxes and the material frame 39
// units wide.
void Fenra2Window::placeGeneralPanel() {
  const FrameSizes& v = sizes_;
  pic1_->target().setScale(0, 10, 40, 0);
  const QRect panel(whole(0.025 * v.fr1Width), whole(0.06 * v.frameHeight), whole(0.95 * v.fr1Width),
                    whole(0.925 * v.frameHeight));
  if (pic1_->geometry() != panel) pic1_->setGeometry(panel);
  const int width = rectInUnits(*pic1_, 0, 10, 39, 10).width();
  iproj_->setFixedWidth(width);
  iident_->setFixedWidth(width);
  fr11_->setFixedWidth(width);
}

// pic2 inside fr2, (0, 75) at the top left to (100, 0) at the bottom right: the sketch box on the
// left, the geometry frame on the right, the stress frame below both.
void Fenra2Window::placeGeometryPanel() {
  const FrameSizes& v = sizes_;
  pic2_->target().setScale(0, 75, 100, 0);
  const QRect panel(whole(0.025 * v.fr2Width), whole(0.06 * v.fr2Height), whole(0.95 * v.fr2Width),
                    whole(0.925 * v.fr2Height));
  if (pic2_->geometry() != panel) pic2_->setGeometry(panel);
  pic22_->setGeometry(rectInUnits(*pic2_, 0, 75, 59, 50));
  pic22_->target().setScale(0, 75, 100, 0);
  fr22_->setGeometry(rectInUnits(*pic2_, 60, 75, 40, 50));
  fr21_->setGeometry(rectInUnits(*pic2_, 1, 25, 99, 24));
}

}  // namespace fenra2
