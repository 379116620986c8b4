#pragma once
// Profile selection: the designation, the derived dimensions, the governing thickness and the
// gross section properties of the stiffener alone, for each of the ten cross-section types.

#include <string>

#include "stiffener/engine/stiffener_case.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

// Steel density, kg/m3: g = A * 7850 / 1e6 gives kg/m from mm2.
inline constexpr double kSteelDensity = 7850;

// The designation of the case's profile for a type code ("Built-up: L 200x90x9.0x12.0",
// "HP 200x9.0"); empty for a code outside 0 to 9. Reads H, B, tw, tf as they stand, so for
// RHS and U it shows the wall thickness held in tw.
std::string StiffenerDesignation(const StiffenerCase& c, int profileType, char decimalSeparator);

// Derives the dimensions that the type implies (the equivalent flange B, tf of a bulb flat; tf
// = tw for RHS and U), writes hw, hwtw, btf, tGoverning, Aw, Af, A, g, ez, Iy, Iz as the type
// computes them, the designation into the main window's label "stiffprof", and then applies the
// stiffener grade. A code outside 0 to 9 changes nothing but still applies the grade. Does not
// recalculate: the caller runs the calculation.
//
// A bulb flat whose c - 0.5 r is not above 0 has no equivalent flange: its tf is set to NaN, so
// every property that follows is not a number and the calculation reports it instead of
// checking a section that does not exist.
void SelectStiffenerProfile(StiffenerSession& session, int profileType);

}  // namespace stiffener
