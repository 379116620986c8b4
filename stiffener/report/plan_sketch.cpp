#include "stiffener/report/plan_sketch.h"

#include "platform/core/offset_pen.h"

namespace stiffener {

void DrawPlanSketch(platform::DrawTarget& target, const StiffenerCase& c, double x0, double y0,
                    int mode) {
  using platform::LineStyle;
  platform::OffsetPen pen(target, x0, y0);
  pen.width(1);
  pen.style(LineStyle::Solid);
  pen.rectangle(35, 20, 75, 45);  // the plate panel
  pen.line(35, 32, 75, 32);       // middle stiffener
  pen.line(35, 30, 75, 30);
  pen.line(35, 31.5, 75, 31.5);
  pen.style(LineStyle::Solid);
  // Cross-section: the plate with its two edge stiffeners and the middle one, flanges down.
  pen.line(90, 20, 90, 45);
  pen.line(90, 45, 87, 45);
  pen.line(87, 45, 87, 43);
  pen.line(90, 32, 87, 32);
  pen.line(87, 32, 87, 30);
  pen.line(90, 20, 87, 20);
  pen.line(87, 20, 87, 18);
  // Spacing dimension left of the panel.
  pen.line(25, 20, 25, 45);
  pen.line(23, 45, 27, 45);
  pen.line(23, 32, 27, 32);
  pen.line(23, 20, 27, 20);
  pen.label("s2", 17, 29);
  pen.label("s1", 17, 42);
  pen.label("PL2", 50, 28);
  pen.label("PL1", 50, 42);
  // Span dimension below the panel.
  pen.line(35, 8, 35, 12);
  pen.line(75, 8, 75, 12);
  pen.line(35, 10, 75, 10);
  pen.label("l >= s", 50, 18);
  // The report shows the secondary stiffeners only where its geometry block lists lv1 and lv2.
  bool secondaryStiffenersShown = !(mode == kPlanSketchOnReport && c.l == c.lv1 && c.l == c.lv2);
  if (secondaryStiffenersShown) {
    pen.line(47, 32, 47, 45);
    pen.line(65, 32, 65, 45);
    pen.line(47, 60, 65, 60);
    pen.line(47, 58, 47, 62);
    pen.line(65, 58, 65, 62);
    pen.label("lv", 55, 67);
  }
  // Lateral support of the stiffener and its distance from the panel edge.
  pen.line(55, 30, 55, 26);
  pen.line(35, 38, 35, 52);
  pen.line(55, 48, 55, 52);
  pen.line(35, 50, 55, 50);
  pen.label("lt", 45, 58);
}

}  // namespace stiffener
