#pragma once
// The girder layout and load sketch: a plan of the stiffened panel with the girder and its two
// neighbouring girders, a side view with plate, flange, stiffeners and tripping brackets, the
// dimension marks Lg, s, l1, l2 and Lt, the check points 1 (support), 2 (field) and 3 (support)
// on the girder, and the load symbols that the case carries: the Sigx diagram (its shape and
// arrowheads by the two end stresses), the Sigy band and the psd band, arrowheads by sign. The
// geometry is fixed; no dimension of the case scales it. Drawn at (x0, y0) of the target's
// current scale with y up (the main window's box is 100 by 75, drawn at (4, 2)). Leaves a
// one-pixel solid pen; font and colours are the target's.

#include "girder/engine/girder_case.h"
#include "platform/core/ports/draw_target.h"

namespace girder {

// The loads the sketch shows (MPa): the longitudinal stress at the upper (Sigx1) and lower
// (Sigx3) end of the girder, the transverse stress and the lateral pressure (positive on the
// girder side).
struct SketchLoads {
  double Sigx1 = 0;
  double Sigx3 = 0;
  double Sigy = 0;
  double psd = 0;
};

void DrawLoadSketch(platform::DrawTarget& target, const SketchLoads& loads, double x0, double y0);

// The loads of a girder case: Sigx1, Sigx3, Sigy and psd; nothing is written.
SketchLoads SketchLoadsOf(const GirderCase& c);

// The sketch of the case's loads, as the main window's box and the report draw it.
void DrawLoadSketch(platform::DrawTarget& target, const GirderCase& c, double x0, double y0);

}  // namespace girder
