#include "girder/profiles/sketches/girder_section_sketches.h"

#include "stiffener/profiles/sketches/section_sketches.h"

namespace girder {

namespace {
constexpr stiffener::SketchForm kGirderForm = stiffener::SketchForm::GirderProgram;
constexpr int kGirderTypes = 9;     // ProfileType 0 to 8
constexpr int kStiffenerTypes = 10; // ProfileType 0 to 9
}  // namespace

void DrawProfileL(platform::DrawTarget& target, double x0, double y0) {
  stiffener::DrawProfileL(target, x0, y0, kGirderForm);
}
void DrawProfileFlatBar(platform::DrawTarget& target, double x0, double y0) {
  stiffener::DrawProfileFlatBar(target, x0, y0, kGirderForm);
}
void DrawProfileT(platform::DrawTarget& target, double x0, double y0) {
  stiffener::DrawProfileT(target, x0, y0, kGirderForm);
}

bool DrawGirderProfileSketch(platform::DrawTarget& target, int girderType, double x0, double y0) {
  if (girderType < 0 || girderType >= kGirderTypes) return false;
  return stiffener::DrawProfileSketch(target, girderType, x0, y0, kGirderForm);
}

bool DrawStiffenerProfileSketch(platform::DrawTarget& target, int stiffenerType, double x0, double y0) {
  if (stiffenerType < 0 || stiffenerType >= kStiffenerTypes) return false;
  return stiffener::DrawProfileSketch(target, stiffenerType, x0, y0, kGirderForm);
}

}  // namespace girder
