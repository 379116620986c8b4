#pragma once
// The load sketch of the plate: a plan view with the plate outline and its dashed inner edge,
// the dimension marks of l and s, the letter t, the four shear arrows (drawn whatever the shear
// stress), the corner numbers 1 (top left), 2 (bottom left) and 3 (top right), and, where they
// are loaded, the diagrams of the longitudinal stresses Sigx1/Sigx2 left of the plate and of the
// transverse stresses Sigy1/Sigy3 above it, with arrowheads by their signs (compression points
// at the plate). The marks show letters, not values: the plate is always 45 by 20 units.
//
// Drawn in a frame of about 100 by 75 units, y up, at (x0, y0) of the target's current scale,
// in the target's current font. It does not clear the target or set its scale; it draws in
// black and leaves the target with pen width 1, solid lines and its former fore colour.

#include "platform/core/ports/draw_target.h"
#include "plate/engine/plate_case.h"

namespace plate {

// Reads Sigx1, Sigx2, Sigy1 and Sigy3 of the case; writes nothing.
void DrawLoadSketch(platform::DrawTarget& target, const PlateCase& c, double x0, double y0);

}  // namespace plate
