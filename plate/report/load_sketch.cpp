#include "plate/report/load_sketch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/offset_pen.h"

namespace plate {
namespace {

using platform::LineStyle;
using platform::OffsetPen;

void drawPlate(OffsetPen& pen) {
  pen.width(2);
  pen.rectangle(35, 25, 80, 45);
  pen.width(1);
  pen.style(LineStyle::Dash);
  pen.rectangle(36, 26, 79, 44);
  pen.style(LineStyle::Solid);
}

void drawDimensions(OffsetPen& pen) {
  pen.line(35, 13, 80, 13);
  pen.line(35, 11, 35, 15);
  pen.line(80, 11, 80, 15);
  pen.label("l (l>=s)", 51, 19);

  pen.line(85, 45, 89, 45);
  pen.line(87, 45, 87, 25);
  pen.line(85, 25, 89, 25);
  pen.label("s", 90, 37);
}

// Shear runs round the plate edges: right along the top, left along the bottom, down the left
// edge and up the right one. The arrows do not follow the sign of the shear stress.
void drawShearArrows(OffsetPen& pen) {
  pen.line(50, 47, 65, 47);
  pen.line(65, 47, 63, 49);
  pen.line(50, 23, 65, 23);
  pen.line(50, 23, 52, 21);
  pen.line(33, 30, 33, 40);
  pen.line(33, 30, 31, 32);
  pen.line(82, 30, 82, 40);
  pen.line(82, 40, 84, 38);
}

// An arrowhead at the end (x, y) of a diagram: its barbs go back by `back` along the diagram's
// axis and spread by 2 across it. A zero stress has no head.
void headOnHorizontalAxis(OffsetPen& pen, double x, double y, double back) {
  pen.line(x, y, x + back, y + 2);
  pen.line(x, y, x + back, y - 2);
}
void headOnVerticalAxis(OffsetPen& pen, double x, double y, double back) {
  pen.line(x, y, x + 2, y + back);
  pen.line(x, y, x - 2, y + back);
}

// Left of the plate on the base line x = 20: the larger stress reaches 8 units from it,
// compression to the left (away from the plate), tension to the right.
void drawLongitudinalStress(OffsetPen& pen, double sigx1, double sigx2) {
  if (sigx1 == 0 && sigx2 == 0) return;
  const double m = std::max(std::abs(sigx1), std::abs(sigx2));
  const double a = 20 + 8 * sigx1 / m;  // at corner 1 (y = 45)
  const double b = 20 + 8 * sigx2 / m;  // at corner 2 (y = 25)
  pen.line(20, 45, 20, 25);
  pen.line(a, 45, b, 25);
  for (int i = 0; i <= 10; ++i) pen.line(a - i * (a - b) / 10, 45 - 2 * i, 20, 45 - 2 * i);
  // Compression points right, onto the plate: the barbs lie left of the tip.
  if (sigx1 != 0) headOnHorizontalAxis(pen, 20, 45, sigx1 < 0 ? -2 : 2);
  if (sigx2 != 0) headOnHorizontalAxis(pen, 20, 25, sigx2 < 0 ? -2 : 2);
  pen.label("Sigx", 1, 37);
}

// Above the plate on the base line y = 58: the larger stress reaches 8 units from it,
// compression upwards (away from the plate), tension downwards. The end at corner 3 stands at a
// whole unit (an exact half to the even neighbour), the end at corner 1 as computed.
void drawTransverseStress(OffsetPen& pen, double sigy1, double sigy3) {
  if (sigy1 == 0 && sigy3 == 0) return;
  const double m = std::max(std::abs(sigy1), std::abs(sigy3));
  const double c = 58 - 8 * sigy1 / m;                // at corner 1 (x = 35)
  const double d = std::nearbyint(58 - 8 * sigy3 / m);  // at corner 3 (x = 80)
  pen.line(35, 58, 80, 58);
  pen.line(35, c, 80, d);
  for (int i = 0; i <= 20; ++i) {
    const double x = 35 + 45.0 * i / 20;
    pen.line(x, c - i * (c - d) / 20, x, 58);
  }
  // Compression points down, onto the plate: the barbs lie above the tip.
  if (sigy1 != 0) headOnVerticalAxis(pen, 35, 58, sigy1 < 0 ? 2 : -2);
  if (sigy3 != 0) headOnVerticalAxis(pen, 80, 58, sigy3 < 0 ? 2 : -2);
  pen.label("Sigy", 55, 72);
}

}  // namespace

void DrawLoadSketch(platform::DrawTarget& target, const PlateCase& c, double x0, double y0) {
  const platform::Rgb formerColor = target.foreColor();
  target.setForeColor(platform::Rgb{0, 0, 0});
  OffsetPen pen(target, x0, y0);
  drawPlate(pen);
  drawDimensions(pen);
  drawShearArrows(pen);
  drawLongitudinalStress(pen, c.Sigx1, c.Sigx2);
  drawTransverseStress(pen, c.Sigy1, c.Sigy3);
  pen.label("2", 32, 27);
  pen.label("1", 32, 47);
  pen.label("3", 81, 47);
  pen.label("t", 56, 37);
  pen.width(1);
  pen.style(LineStyle::Solid);
  target.setForeColor(formerColor);
}

}  // namespace plate
