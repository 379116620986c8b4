#pragma once
// The plan sketch of the stiffened panel that names the geometry inputs: the plate fields "PL1"
// and "PL2" with their spacings "s1" and "s2", the span "l >= s", the vertical secondary
// stiffeners of field 1 with their distance "lv", and the lateral support distance "lt", beside
// a cross-section with three stiffeners. The figure is fixed; drawn in a 100 by 75 frame, y up,
// at (x0, y0) of the target's current scale. Leaves the pen one pixel wide and solid.

#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

constexpr int kPlanSketchOnScreen = 0;
constexpr int kPlanSketchOnReport = 1;

// Reads l, lv1 and lv2 of the case; writes nothing. On the report (mode 1) the secondary
// stiffeners are shown only when lv1 or lv2 differs from l; any other mode always shows them.
void DrawPlanSketch(platform::DrawTarget& target, const StiffenerCase& c, double x0, double y0,
                    int mode);

}  // namespace stiffener
