#pragma once
// The dimensioned cross-section sketches of the seven profile shapes. Each draws its constant
// figure in a 100 by 75 frame, y up, at the offset (x0, y0) of the target's current scale (the
// profile dialogs pass (2, 2) on a box scaled (0,75)-(100,0)). They read no case data, set the
// pen to one pixel and leave the line style solid. The HP, I, U and RHS sketches serve the
// girder program too.

#include "platform/core/ports/draw_target.h"
#include "stiffener/profiles/sketches/section_figure.h"

namespace stiffener {

void DrawProfileL(platform::DrawTarget& target, double x0, double y0);
void DrawProfileFlatBar(platform::DrawTarget& target, double x0, double y0);
void DrawProfileHP(platform::DrawTarget& target, double x0, double y0);
void DrawProfileI(platform::DrawTarget& target, double x0, double y0);
void DrawProfileT(platform::DrawTarget& target, double x0, double y0);
void DrawProfileU(platform::DrawTarget& target, double x0, double y0);
void DrawProfileRHS(platform::DrawTarget& target, double x0, double y0);

// The sketch of a stiffener ProfileType (0 to 9), as the dialogs and the report choose it.
// Draws nothing and returns false for a type outside that range.
bool DrawProfileSketch(platform::DrawTarget& target, int profileType, double x0, double y0);

// The figures themselves, for callers that inspect them.
const SectionFigure& ProfileLFigure();
const SectionFigure& ProfileFlatBarFigure();
const SectionFigure& ProfileHPFigure();
const SectionFigure& ProfileIFigure();
const SectionFigure& ProfileTFigure();
const SectionFigure& ProfileUFigure();
const SectionFigure& ProfileRHSFigure();

}  // namespace stiffener
