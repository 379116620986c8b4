#pragma once
// The section sketches of the girder program: the L, flat-bar and T legends in the girder
// program's form (the flange's inner face stops at the web), the HP, RHS, U and I sketches as
// the stiffener program draws them. Each draws its constant figure in a 100 by 75 frame, y up,
// at the offset (x0, y0) of the target's current scale; the dialogs pass (2, 2) on a box scaled
// (0,75)-(100,0). They read no case data, set a one-pixel pen and leave the line style solid.

#include "platform/core/ports/draw_target.h"

namespace girder {

void DrawProfileL(platform::DrawTarget& target, double x0, double y0);
void DrawProfileFlatBar(platform::DrawTarget& target, double x0, double y0);
void DrawProfileT(platform::DrawTarget& target, double x0, double y0);

// The sketch of the girder's ProfileType (0 to 8): L, T and flat bar (table and built-up), HP,
// RHS, U. Draws nothing and returns false for any other code.
bool DrawGirderProfileSketch(platform::DrawTarget& target, int girderType, double x0, double y0);

// The sketch of the stiffener's ProfileType (0 to 9): the girder's nine and the built-up I.
// Draws nothing and returns false for any other code.
bool DrawStiffenerProfileSketch(platform::DrawTarget& target, int stiffenerType, double x0, double y0);

}  // namespace girder
