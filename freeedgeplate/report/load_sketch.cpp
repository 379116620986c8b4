#include "freeedgeplate/report/load_sketch.h"

namespace freeedgeplate {

namespace {

void label(platform::DrawTarget& target, double x, double y, const char* text) {
  target.setCurrentX(x);
  target.setCurrentY(y);
  target.print(text);
}

}  // namespace

void DrawLoadSketch(platform::DrawTarget& target, double x0, double y0) {
  target.setForeColor({0, 0, 0});
  target.setDrawStyle(platform::LineStyle::Solid);
  target.setDrawWidth(1);

  // The plate: three supported edges solid, the free edge at the bottom dashed.
  target.line(x0 + 30, y0 + 25, x0 + 30, y0 + 45);
  target.lineTo(x0 + 70, y0 + 45);
  target.lineTo(x0 + 70, y0 + 25);
  target.setDrawStyle(platform::LineStyle::Dash);
  target.lineTo(x0 + 30, y0 + 25);

  // The supports, one unit inside the supported edges; the free edge has none.
  target.line(x0 + 31, y0 + 26, x0 + 31, y0 + 44);
  target.lineTo(x0 + 69, y0 + 44);
  target.lineTo(x0 + 69, y0 + 26);
  target.setDrawStyle(platform::LineStyle::Solid);

  // The width s, right of the plate.
  target.line(x0 + 80, y0 + 45, x0 + 84, y0 + 45);
  target.line(x0 + 82, y0 + 45, x0 + 82, y0 + 25);
  target.line(x0 + 80, y0 + 25, x0 + 84, y0 + 25);

  // The uniform compression block on the left edge, its arrows pointing at the plate.
  target.line(x0 + 15, y0 + 25, x0 + 25, y0 + 25);
  target.line(x0 + 15, y0 + 25, x0 + 15, y0 + 45);
  target.line(x0 + 15, y0 + 45, x0 + 25, y0 + 45);
  target.line(x0 + 25, y0 + 45, x0 + 25, y0 + 25);
  target.line(x0 + 25, y0 + 25, x0 + 23, y0 + 27);
  target.line(x0 + 25, y0 + 25, x0 + 23, y0 + 23);
  target.line(x0 + 25, y0 + 45, x0 + 23, y0 + 47);
  target.line(x0 + 25, y0 + 45, x0 + 23, y0 + 43);
  for (int i = 1; i <= 4; ++i) {
    const double y = y0 + 25 + i * 20.0 / 5;
    target.line(x0 + 15, y, x0 + 25, y);
  }

  label(target, x0 + 3, y0 + 37, "Sigx");
  label(target, x0 + 77, y0 + 37, "s");
  label(target, x0 + 50, y0 + 37, "t");
}

}  // namespace freeedgeplate
