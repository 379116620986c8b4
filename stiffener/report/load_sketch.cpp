#include "stiffener/report/load_sketch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/offset_pen.h"

namespace stiffener {
namespace {

using platform::LineStyle;
using platform::OffsetPen;

// Whole units, an exact half to the even neighbour (62.5 gives 62, 63.5 gives 64).
double roundHalfToEven(double v) {
  double r = std::round(v);
  if (std::abs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

// A two-stroke arrowhead with its tip at (x, y): on a horizontal arrow the barbs end at
// (x + dx, y + dy) and (x + dx, y - dy), on a vertical one at (x + dx, y + dy) and (x - dx, y + dy).
void barbsAcross(OffsetPen& pen, double x, double y, double dx, double dy) {
  pen.line(x, y, x + dx, y + dy);
  pen.line(x, y, x + dx, y - dy);
}
void barbsAlong(OffsetPen& pen, double x, double y, double dx, double dy) {
  pen.line(x, y, x + dx, y + dy);
  pen.line(x, y, x - dx, y + dy);
}

void drawPanelAndShearArrows(OffsetPen& pen) {
  pen.style(LineStyle::Solid);
  pen.rectangle(35, 20, 75, 45);  // the plate panel
  pen.line(35, 32, 75, 32);       // middle stiffener
  pen.line(35, 30, 75, 30);
  pen.style(LineStyle::Dash);
  pen.line(35, 31.5, 75, 31.5);
  pen.style(LineStyle::Solid);
  // Cross-section: the plate with its two edge stiffeners and the middle one, flanges down.
  pen.line(92, 20, 92, 45);
  pen.line(92, 45, 89, 45);
  pen.line(89, 45, 89, 43);
  pen.line(92, 32, 89, 32);
  pen.line(89, 32, 89, 30);
  pen.line(92, 20, 89, 20);
  pen.line(89, 20, 89, 18);
  // Shear arrows around the panel, whatever the shear stress of the case.
  pen.line(50, 47, 65, 47);
  pen.line(65, 47, 63, 49);
  pen.line(50, 17, 65, 17);
  pen.line(50, 17, 52, 15);
  pen.line(33, 25, 33, 35);
  pen.line(33, 25, 31, 29);
  pen.line(77, 25, 77, 35);
  pen.line(77, 35, 79, 33);
}

// A hatched block beside the cross-section, arrowheads towards the plate, on the stiffener side
// for a positive pressure and the plate side for a negative one. Its size does not follow psd.
void drawPressure(OffsetPen& pen, double psd) {
  if (psd == 0) return;
  bool stiffenerSide = psd > 0;
  double inner = stiffenerSide ? 87 : 95;  // the side facing the plate
  double outer = stiffenerSide ? 83 : 99;
  double barb = stiffenerSide ? -2 : 2;
  pen.line(inner, 45, inner, 20);
  pen.line(outer, 45, outer, 20);
  for (int i = 0; i <= 10; ++i) {
    double y = 45 - 2.5 * i;
    pen.line(outer, y, inner, y);
  }
  barbsAcross(pen, inner, 45, barb, 2);
  barbsAcross(pen, inner, 20, barb, 2);
  pen.label("p", stiffenerSide ? 83 : 95, 17);
}

// Arrowheads on the diagrams: compression (below 0) points at the panel, tension away from it;
// a zero stress has none. The panel lies right of the Sigx base line and below the Sigy one.
double barbOffset(double stress, double awayFromPanel) {
  return stress < 0 ? awayFromPanel : -awayFromPanel;
}

void drawLongitudinalStress(OffsetPen& pen, double sigx1, double sigx2) {
  if (sigx1 == 0 && sigx2 == 0) return;
  // The larger stress stands 8 units off the base line x = 20; compression lies to the left.
  double m = std::max(std::abs(sigx1), std::abs(sigx2));
  double a = 20 + 8 * sigx1 / m;
  double b = 20 + 8 * sigx2 / m;
  pen.line(20, 45, 20, 20);
  pen.line(a, 45, b, 20);
  for (int i = 0; i <= 10; ++i) pen.line(a - i * (a - b) / 10, 45 - 2.5 * i, 20, 45 - 2.5 * i);
  if (sigx1 != 0) barbsAcross(pen, 20, 45, barbOffset(sigx1, -2), 2);
  if (sigx2 != 0) barbsAcross(pen, 20, 20, barbOffset(sigx2, -2), 2);
  pen.label("Sigx", 13, 17);
}

void drawTransverseStress(OffsetPen& pen, double sigy1, double sigy3) {
  if (sigy1 == 0 && sigy3 == 0) return;
  // The base line y = 58 runs from corner 1 to corner 3; compression lies above it. The end at
  // corner 3 is drawn at a whole unit, the end at corner 1 as computed.
  double m = std::max(std::abs(sigy1), std::abs(sigy3));
  double c = 58 - 8 * sigy1 / m;
  double d = roundHalfToEven(58 - 8 * sigy3 / m);
  pen.line(35, 58, 75, 58);
  pen.line(35, c, 75, d);
  for (int i = 0; i <= 20; ++i) pen.line(35 + 2 * i, c - i * (c - d) / 20, 35 + 2 * i, 58);
  if (sigy1 != 0) barbsAlong(pen, 35, 58, 2, barbOffset(sigy1, 2));
  if (sigy3 != 0) barbsAlong(pen, 75, 58, 2, barbOffset(sigy3, 2));
  pen.label("Sigy", 77, 65);
}

}  // namespace

void DrawLoadSketch(platform::DrawTarget& target, const StiffenerCase& c, double x0, double y0) {
  OffsetPen pen(target, x0, y0);
  drawPanelAndShearArrows(pen);
  drawPressure(pen, c.psd);
  drawLongitudinalStress(pen, c.Sigx1, c.Sigx2);
  drawTransverseStress(pen, c.Sigy1, c.Sigy3);
  pen.label("2", 32, 19);
  pen.label("1", 31, 47);
  pen.label("3", 76, 47);
}

}  // namespace stiffener
