#include "girder/report/load_sketch.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/offset_pen.h"

namespace girder {
namespace {

using platform::LineStyle;
using platform::OffsetPen;

// The drawn span: n spacings of u units from y = 60 down to y = 12, whatever the case's own
// spacing and span, so the picture keeps its shape.
constexpr int kSpacing = 6;
constexpr int kSpacings = 8;
constexpr double kTop = 60;
constexpr double kBottom = kTop - kSpacings * kSpacing;

// Plan of the panel with the girder and its two neighbours, the side view with plate, flange,
// stiffeners and tripping brackets, and the dimension marks.
void DrawLayout(OffsetPen& pen) {
  pen.width(1);
  pen.style(LineStyle::Solid);
  pen.line(16, kTop, 68, kTop);
  pen.line(16, kBottom, 68, kBottom);
  pen.line(80, kTop, 89, kTop);
  pen.line(80, kBottom, 89, kBottom);
  pen.width(2);  // the plate of the side view
  pen.line(80, kTop, 80, kBottom);
  pen.width(1);
  pen.line(88, kTop, 88, kBottom);  // girder flange, inner and outer face
  pen.line(89, kTop, 89, kBottom);

  // Centre lines of the left neighbour (at l1), the girder and the right neighbour (at l2).
  pen.style(LineStyle::Dash);
  for (double x : {17, 40, 67}) pen.line(x, kTop, x, kBottom);
  pen.style(LineStyle::Solid);
  for (double x : {16, 18, 39, 41, 66, 68}) pen.line(x, kTop, x, kBottom);

  pen.line(13, kTop, 15, kTop);
  pen.line(13, kBottom, 15, kBottom);
  pen.line(14, kTop, 14, kBottom);
  pen.label("Lg", 9, 42, true);

  pen.line(26, 41, 28, 43);
  pen.line(27, 42, 27, 36);
  pen.line(26, 35, 28, 37);
  pen.label("s", 28, 41, true);

  pen.line(40, 5, 40, 1);
  pen.line(67, 5, 67, 1);
  pen.line(17, 5, 17, 1);
  pen.line(17, 3, 67, 3);
  pen.label("l1", 28, 8, true);
  pen.label("l2", 52, 8);

  for (int i = 1; i < kSpacings; ++i) {
    const double y = kTop - std::round(kSpacing * i);
    pen.line(18, y, 39, y);
    pen.line(41, y, 66, y);
    pen.line(80, y, 83, y);      // stiffener web in the side view
    pen.line(83, y, 83, y - 2);  // and its toe
  }

  pen.line(83, 48, 88, 48);  // tripping brackets at the second and fifth stiffener
  pen.line(90, 48, 92, 48);
  pen.line(83, 30, 88, 30);
  pen.line(90, 30, 92, 30);
  pen.line(91, 48, 91, 30);
  pen.label("Lt", 92, 40, true);
}

// Arrowheads on the load symbols: compression (below 0) points towards the plan, tension away
// from it; a zero load has none.
void DrawLongitudinalStress(OffsetPen& pen, double sigx1, double sigx3) {
  if (sigx1 == 0 && sigx3 == 0) return;
  pen.line(4, kTop, 4, kBottom);
  const double m = std::abs(sigx1) > std::abs(sigx3) ? std::abs(sigx1) : std::abs(sigx3);
  const double a = 4 + 4 * sigx1 / m;
  const double b = 4 + 4 * sigx3 / m;
  pen.line(a, kTop, b, kBottom);
  for (int i = 0; i <= 10; ++i) pen.line(a - i * (a - b) / 10, kTop - 4.8 * i, 4, kTop - 4.8 * i);
  auto arrowhead = [&pen](double y, double stress) {
    if (stress == 0) return;
    const double barbX = stress < 0 ? 2 : 6;
    pen.line(4, y, barbX, y + 2);
    pen.line(4, y, barbX, y - 2);
  };
  arrowhead(kTop, sigx1);
  arrowhead(kBottom, sigx3);
  pen.label("Sigx", -2, 10);
}

void DrawTransverseStress(OffsetPen& pen, double sigy) {
  if (sigy == 0) return;
  pen.line(17, 63, 68, 63);
  pen.line(17, 68, 68, 68);
  for (int i = 0; i <= 20; ++i) pen.line(17 + 51.0 * i / 20, 68, 17 + 51.0 * i / 20, 63);
  if (sigy < 0) {
    for (double x : {17, 68}) {
      pen.line(x, 63, x + 2, 65);
      pen.line(x, 63, x - 2, 65);
    }
  } else {
    for (double x : {17, 68}) {
      pen.line(x, 68, x + 2, 66);
      pen.line(x, 68, x - 2, 66);
    }
  }
  pen.label("Sigy", 8, 68);
}

// The pressure band between the plan and the side view; the arrowheads sit on the side the
// pressure acts from: the plate side (towards the side view's plate) for a negative psd.
void DrawPressure(OffsetPen& pen, double psd) {
  if (psd == 0) return;
  pen.line(73, kTop, 73, kBottom);
  pen.line(77, kTop, 77, kBottom);
  for (int i = 0; i <= 10; ++i) pen.line(77, kTop - 4.8 * i, 73, kTop - 4.8 * i);
  const double tipX = psd < 0 ? 77 : 73;
  for (double y : {kTop, kBottom}) {
    pen.line(tipX, y, 75, y + 2);
    pen.line(tipX, y, 75, y - 2);
  }
  pen.label("psd", 73, 11);
}

// Check points 1 (support), 2 (mid-span) and 3 (support) on the girder's centre line.
void DrawCheckPoints(platform::DrawTarget& target, OffsetPen& pen, double x0, double y0) {
  const platform::Rgb black{0, 0, 0};
  const double midSpan = kTop - (kSpacings / 2) * kSpacing;
  target.filledCircle(x0 + 40, y0 + kTop, 1, black);
  pen.label("1", 42, 59, true);
  pen.label("2", 42, 35, true);
  target.filledCircle(x0 + 40, y0 + midSpan, 1, black);
  pen.label("3", 42, 11, true);
  target.filledCircle(x0 + 40, y0 + kBottom, 1, black);
}

}  // namespace

void DrawLoadSketch(platform::DrawTarget& target, const SketchLoads& loads, double x0, double y0) {
  OffsetPen pen(target, x0, y0);
  DrawLayout(pen);
  DrawLongitudinalStress(pen, loads.Sigx1, loads.Sigx3);
  DrawTransverseStress(pen, loads.Sigy);
  DrawPressure(pen, loads.psd);
  DrawCheckPoints(target, pen, x0, y0);
}

SketchLoads SketchLoadsOf(const GirderCase& c) { return {c.Sigx1, c.Sigx3, c.Sigy, c.psd}; }

void DrawLoadSketch(platform::DrawTarget& target, const GirderCase& c, double x0, double y0) {
  DrawLoadSketch(target, SketchLoadsOf(c), x0, y0);
}

}  // namespace girder
