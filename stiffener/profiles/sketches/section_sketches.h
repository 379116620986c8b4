#pragma once
// The dimensioned cross-section sketches of the seven profile shapes. Each draws its constant
// figure in a 100 by 75 frame, y up, at the offset (x0, y0) of the target's current scale (the
// profile dialogs pass (2, 2) on a box scaled (0,75)-(100,0)). They read no case data, set the
// pen to one pixel and leave the line style solid. The HP, I, U and RHS sketches serve the
// girder program too.

#include "platform/core/ports/draw_target.h"
#include "stiffener/profiles/sketches/section_figure.h"

namespace stiffener {

// The L, flat-bar and T legends come in two forms. The stiffener program closes each flange as a
// rectangle whose inner face runs across the foot of the web, and prints the flat bar's "y"
// beside the arrow tip. The girder program (its girder and its stiffener dialogs and its report)
// stops the flange's inner face at the web faces, so no line crosses the web, and prints the flat
// bar's "y" under the arrow as the other sketches do. Every other stroke and label is shared.
enum class SketchForm { StiffenerProgram, GirderProgram };

void DrawProfileL(platform::DrawTarget& target, double x0, double y0);
void DrawProfileFlatBar(platform::DrawTarget& target, double x0, double y0);
void DrawProfileHP(platform::DrawTarget& target, double x0, double y0);
void DrawProfileI(platform::DrawTarget& target, double x0, double y0);
void DrawProfileT(platform::DrawTarget& target, double x0, double y0);
void DrawProfileU(platform::DrawTarget& target, double x0, double y0);
void DrawProfileRHS(platform::DrawTarget& target, double x0, double y0);

// The L, flat-bar and T sketches in a chosen form (the three-argument ones draw the stiffener
// program's form).
void DrawProfileL(platform::DrawTarget& target, double x0, double y0, SketchForm form);
void DrawProfileFlatBar(platform::DrawTarget& target, double x0, double y0, SketchForm form);
void DrawProfileT(platform::DrawTarget& target, double x0, double y0, SketchForm form);

// The sketch of a stiffener ProfileType (0 to 9), as the dialogs and the report choose it.
// Draws nothing and returns false for a type outside that range.
bool DrawProfileSketch(platform::DrawTarget& target, int profileType, double x0, double y0);
// The same with the L, flat-bar and T sketches in a chosen form.
bool DrawProfileSketch(platform::DrawTarget& target, int profileType, double x0, double y0, SketchForm form);

// The figures themselves, for callers that inspect them.
const SectionFigure& ProfileLFigure(SketchForm form = SketchForm::StiffenerProgram);
const SectionFigure& ProfileFlatBarFigure(SketchForm form = SketchForm::StiffenerProgram);
const SectionFigure& ProfileHPFigure();
const SectionFigure& ProfileIFigure();
const SectionFigure& ProfileTFigure(SketchForm form = SketchForm::StiffenerProgram);
const SectionFigure& ProfileUFigure();
const SectionFigure& ProfileRHSFigure();

}  // namespace stiffener
