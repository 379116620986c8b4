#pragma once
// The load sketch of the stiffened panel: a plan view of one plate panel with its middle
// stiffener, a cross-section with three stiffeners, the fixed shear arrows, the lateral
// pressure on the side its sign gives, and the diagrams of the longitudinal (Sigx1, Sigx2) and
// transverse (Sigy1, Sigy3) stresses with arrowheads by their signs, compression pointing at
// the panel. Drawn in a 100 by 75 frame, y up, at (x0, y0) of the target's current scale. Sets
// only the line style (left solid); pen width, colour and font are the target's.

#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

// Reads Sigx1, Sigx2, Sigy1, Sigy3 and psd of the case; writes nothing.
void DrawLoadSketch(platform::DrawTarget& target, const StiffenerCase& c, double x0, double y0);

}  // namespace stiffener
