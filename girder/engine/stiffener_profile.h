#pragma once
// The stiffener of the girder program's stiffened plate: its dimensions from the chosen catalogue
// row, its designation, its area As and the moment of inertia Is with a plate strip of width s.

#include "girder/engine/girder_profile.h"
#include "girder/engine/girder_session.h"

namespace girder {

// Applies the stiffener's type (0 to 9): copies the chosen catalogue row of a table type into the
// stiffener's dimensions (and the shared bulb c, r for HP), writes the designation into the main
// window's label "stiffenerprof", and computes As and Is (with the strip s by t). The strip's
// centroid is left in zp until the calculation overwrites it. Touches neither the governing
// thickness nor fyg. Does not recalculate.
ProfileSelection SelectStiffenerProfile(GirderSession& session, int stiffenerType);

// Is of the stiffener with the plate strip of the present spacing s and plate thickness t, from
// the stiffener's own area, centroid and moment of inertia as the last selection left them.
// Returns the strip's common centroid above its mid-plane. Every calculation starts with it, so
// that a changed s or t never leaves Is of the old strip in the check.
double UpdateStiffenerStrip(GirderCase& c);

}  // namespace girder
