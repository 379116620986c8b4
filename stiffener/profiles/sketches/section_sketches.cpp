#include "stiffener/profiles/sketches/section_sketches.h"

#include <array>

namespace stiffener {
namespace {

using platform::LineStyle;

SectionFigure buildL(SketchForm form) {
  SectionFigure f;
  f.style(LineStyle::Dash).stroke(25, 61, 75, 61);  // plate mid-plane
  f.style(LineStyle::Solid).stroke(25, 62, 75, 62).stroke(25, 60, 75, 60);  // plate faces
  f.stroke(45, 60, 45, 20);  // heel and web left face
  // The flange's top face runs across the foot of the web (a closed rectangle) or stops at the
  // web's right face.
  const double flangeTopEnd = form == SketchForm::StiffenerProgram ? 45 : 47;
  f.stroke(45, 20, 65, 20).stroke(65, 20, 65, 24).stroke(65, 24, flangeTopEnd, 24);
  f.stroke(47, 24, 47, 60);  // web right face
  f.axisCross(23, 35, 30, 28, 33, 42, 20, 49);
  f.style(LineStyle::DashDotDot).stroke(32, 35, 75, 35).style(LineStyle::Solid);  // axis line
  f.stroke(60, 61, 60, 35).label("zp", 62, 50);
  f.stroke(35, 20, 39, 20).stroke(37, 60, 37, 20).label("H", 31, 45);
  f.stroke(45, 10, 45, 14).stroke(65, 10, 65, 14).stroke(45, 12, 65, 12).label("B", 55, 19);
  f.label("tw", 50, 45).label("tf", 68, 28);
  return f;
}

SectionFigure buildFlatBar(SketchForm form) {
  SectionFigure f;
  f.style(LineStyle::Dash).stroke(25, 61, 75, 61);
  f.style(LineStyle::Solid).stroke(25, 62, 75, 62);
  f.stroke(45, 60, 45, 20).stroke(45, 20, 47, 20).stroke(47, 20, 47, 60);  // the bar
  f.stroke(25, 60, 75, 60);  // plate bottom face
  // "y" beside the arrow tip, or under it.
  f.axisCross(23, 35, 30, 30, form == SketchForm::StiffenerProgram ? 38 : 33, 42, 20, 49);
  f.style(LineStyle::DashDotDot).stroke(32, 35, 75, 35).style(LineStyle::Solid);
  f.stroke(60, 61, 60, 35).label("zp", 62, 50);
  f.stroke(35, 20, 39, 20).stroke(37, 60, 37, 20).label("H", 31, 45);
  f.label("tw", 50, 45);
  return f;
}

// The bulb flat on the left, and on the right the angle that the checks use in its place.
SectionFigure buildHP() {
  SectionFigure f;
  f.style(LineStyle::Dash).stroke(5, 66, 95, 66);
  f.style(LineStyle::Solid).stroke(5, 67, 95, 67);
  f.stroke(25, 65, 25, 25).stroke(25, 25, 35, 25).stroke(35, 25, 36, 26).stroke(36, 26, 36, 27);
  f.stroke(36, 27, 35, 28).stroke(35, 28, 28, 31).stroke(28, 31, 27, 32).stroke(27, 32, 27, 65);
  f.stroke(5, 65, 55, 65);  // plate bottom face, left part
  f.axisCross(3, 40, 10, 8, 38, 47, 0, 54);
  f.style(LineStyle::DashDotDot).stroke(12, 40, 95, 40).style(LineStyle::Solid);
  f.stroke(37, 66, 37, 40).label("zp", 39, 55);
  f.stroke(27, 15, 27, 19).stroke(36, 15, 36, 19).stroke(27, 17, 36, 17).label("c", 30, 24);
  f.label("tw", 16, 50);
  f.stroke(36, 26, 42, 29).stroke(42, 29, 46, 29).label("r", 44, 35);  // bulb radius leader
  f.label("Profile for", 60, 13).label("calculations", 60, 7);
  f.stroke(65, 65, 65, 25).stroke(65, 25, 75, 25).stroke(75, 25, 75, 30).stroke(75, 30, 67, 30);
  f.stroke(67, 30, 67, 65);
  f.stroke(45, 65, 95, 65);  // plate bottom face, right part (overlaps the left one)
  f.stroke(55, 25, 59, 25).stroke(57, 65, 57, 25).label("H", 51, 50);
  f.stroke(65, 15, 65, 19).stroke(76, 15, 76, 19).stroke(65, 17, 76, 17).label("B", 68, 24);
  f.label("tw", 70, 50).label("tf", 78, 31);
  return f;
}

// The I and T sketches share their plate, axis and dimensions; only the outline differs.
SectionFigure buildFlangedWeb(bool upperFlange, SketchForm form) {
  SectionFigure f;
  f.style(LineStyle::Dash).stroke(11, 61, 75, 61);
  f.style(LineStyle::Solid).stroke(11, 62, 75, 62).stroke(11, 60, 75, 60);
  if (upperFlange) {
    f.stroke(32, 56, 60, 56).stroke(32, 56, 32, 60).stroke(60, 56, 60, 60);
    f.stroke(45, 56, 45, 24).stroke(47, 56, 47, 24);
    f.stroke(32, 24, 32, 20).stroke(60, 20, 60, 24).stroke(32, 24, 60, 24).stroke(32, 20, 60, 20);
  } else if (form == SketchForm::StiffenerProgram) {
    f.stroke(45, 60, 45, 24).stroke(47, 24, 47, 60);
    f.stroke(32, 24, 32, 20).stroke(60, 20, 60, 24).stroke(32, 20, 60, 20).stroke(60, 24, 32, 24);
  } else {
    // One outline round the section: down the web's left face, round the flange, up the right
    // face; the flange's top face is two pieces that end at the web's faces.
    f.stroke(45, 60, 45, 24).stroke(45, 24, 32, 24).stroke(32, 24, 32, 20).stroke(32, 20, 60, 20);
    f.stroke(60, 20, 60, 24).stroke(60, 24, 47, 24).stroke(47, 24, 47, 60);
  }
  f.axisCross(23, 35, 30, 28, 33, 42, 20, 49);
  f.style(LineStyle::Dot).stroke(32, 35, 70, 35).style(LineStyle::Solid);
  f.stroke(65, 61, 65, 35).label("zp", 67, 50);
  f.stroke(15, 20, 25, 20).stroke(17, 60, 17, 20).label("H", 11, 45);
  f.stroke(32, 10, 32, 14).stroke(60, 10, 60, 14).stroke(32, 12, 60, 12).label("B", 45, 19);
  f.label("tw", 38, 45).label("tf", 64, 27);
  return f;
}

// The U and RHS sketches: the same walls, the RHS's inner outline closed at the top.
SectionFigure buildBox(bool closedTop) {
  SectionFigure f;
  f.style(LineStyle::Dash).stroke(11, 61, 90, 61);
  f.style(LineStyle::Solid).stroke(11, 62, 90, 62).stroke(11, 60, 90, 60);
  f.stroke(35, 60, 35, 25).stroke(65, 60, 65, 25).stroke(35, 25, 65, 25);
  if (closedTop) {
    f.stroke(37.2, 58, 62.6, 58).stroke(37.2, 58, 37.2, 27).stroke(62.6, 58, 62.6, 27);
  } else {
    f.stroke(37.2, 60, 37.2, 27).stroke(62.6, 60, 62.6, 27);
  }
  f.stroke(37.2, 27, 62.6, 27);
  f.style(LineStyle::DashDotDot).stroke(32, 43, 85, 43).style(LineStyle::Solid);
  f.stroke(70, 61, 70, 43).label("zp", 72, 53);
  f.axisCross(85, 43, 93, 93, 41, 50, 85, 57);  // at the right end of the axis line
  f.stroke(18, 25, 18, 60).stroke(16, 25, 22, 25).label("H", 12, 45);
  f.stroke(35, 10, 65, 10).stroke(35, 8, 35, 18).stroke(65, 8, 65, 18).label("B", 47, 17);
  f.label("t", 39, 40);
  return f;
}

}  // namespace

const SectionFigure& ProfileLFigure(SketchForm form) {
  static const SectionFigure stiffenerForm = buildL(SketchForm::StiffenerProgram);
  static const SectionFigure girderForm = buildL(SketchForm::GirderProgram);
  return form == SketchForm::StiffenerProgram ? stiffenerForm : girderForm;
}
const SectionFigure& ProfileFlatBarFigure(SketchForm form) {
  static const SectionFigure stiffenerForm = buildFlatBar(SketchForm::StiffenerProgram);
  static const SectionFigure girderForm = buildFlatBar(SketchForm::GirderProgram);
  return form == SketchForm::StiffenerProgram ? stiffenerForm : girderForm;
}
const SectionFigure& ProfileHPFigure() {
  static const SectionFigure figure = buildHP();
  return figure;
}
const SectionFigure& ProfileIFigure() {
  static const SectionFigure figure = buildFlangedWeb(true, SketchForm::StiffenerProgram);
  return figure;
}
const SectionFigure& ProfileTFigure(SketchForm form) {
  static const SectionFigure stiffenerForm = buildFlangedWeb(false, SketchForm::StiffenerProgram);
  static const SectionFigure girderForm = buildFlangedWeb(false, SketchForm::GirderProgram);
  return form == SketchForm::StiffenerProgram ? stiffenerForm : girderForm;
}
const SectionFigure& ProfileUFigure() {
  static const SectionFigure figure = buildBox(false);
  return figure;
}
const SectionFigure& ProfileRHSFigure() {
  static const SectionFigure figure = buildBox(true);
  return figure;
}

void DrawProfileL(platform::DrawTarget& t, double x0, double y0) { ProfileLFigure().draw(t, x0, y0); }
void DrawProfileFlatBar(platform::DrawTarget& t, double x0, double y0) {
  ProfileFlatBarFigure().draw(t, x0, y0);
}
void DrawProfileHP(platform::DrawTarget& t, double x0, double y0) { ProfileHPFigure().draw(t, x0, y0); }
void DrawProfileI(platform::DrawTarget& t, double x0, double y0) { ProfileIFigure().draw(t, x0, y0); }
void DrawProfileT(platform::DrawTarget& t, double x0, double y0) { ProfileTFigure().draw(t, x0, y0); }
void DrawProfileU(platform::DrawTarget& t, double x0, double y0) { ProfileUFigure().draw(t, x0, y0); }
void DrawProfileRHS(platform::DrawTarget& t, double x0, double y0) {
  ProfileRHSFigure().draw(t, x0, y0);
}

void DrawProfileL(platform::DrawTarget& t, double x0, double y0, SketchForm form) {
  ProfileLFigure(form).draw(t, x0, y0);
}
void DrawProfileFlatBar(platform::DrawTarget& t, double x0, double y0, SketchForm form) {
  ProfileFlatBarFigure(form).draw(t, x0, y0);
}
void DrawProfileT(platform::DrawTarget& t, double x0, double y0, SketchForm form) {
  ProfileTFigure(form).draw(t, x0, y0);
}

bool DrawProfileSketch(platform::DrawTarget& target, int profileType, double x0, double y0) {
  return DrawProfileSketch(target, profileType, x0, y0, SketchForm::StiffenerProgram);
}

bool DrawProfileSketch(platform::DrawTarget& target, int profileType, double x0, double y0, SketchForm form) {
  // Indexed by ProfileType: L table and built-up, T table and built-up, flat bar table and
  // built-up, HP, RHS, U, built-up I.
  using Figure = const SectionFigure& (*)(SketchForm);
  static constexpr std::array<Figure, 10> kFigureOfType = {
      ProfileLFigure,
      ProfileLFigure,
      ProfileTFigure,
      ProfileTFigure,
      ProfileFlatBarFigure,
      ProfileFlatBarFigure,
      [](SketchForm) -> const SectionFigure& { return ProfileHPFigure(); },
      [](SketchForm) -> const SectionFigure& { return ProfileRHSFigure(); },
      [](SketchForm) -> const SectionFigure& { return ProfileUFigure(); },
      [](SketchForm) -> const SectionFigure& { return ProfileIFigure(); }};
  if (profileType < 0 || profileType >= static_cast<int>(kFigureOfType.size())) return false;
  kFigureOfType[static_cast<std::size_t>(profileType)](form).draw(target, x0, y0);
  return true;
}

}  // namespace stiffener
