#pragma once
// The load sketch of the free-edge plate: the plate with its three supported edges (an inner
// dashed line) and its free edge (dashed, at the bottom), the compression block with its arrows
// on the left short edge, the dimension of the width s on the right, and the labels "Sigx", "s"
// and "t". The picture is the same for every case. Drawn at (x0, y0) of the target's current
// scale with y up; sets the line style and width (left solid, width 1) and the text position.

#include "platform/core/ports/draw_target.h"

namespace freeedgeplate {

void DrawLoadSketch(platform::DrawTarget& target, double x0, double y0);

}  // namespace freeedgeplate
