#include "stiffener/profiles/dialog/section_sketch_choice.h"

#include "stiffener/profiles/sketches/section_sketches.h"

namespace stiffener {

profiles::SectionSketch SectionSketchFor(SectionShape shape) {
  switch (shape) {
    case SectionShape::Angle: return DrawProfileL;
    case SectionShape::Tee: return DrawProfileT;
    case SectionShape::FlatBar: return DrawProfileFlatBar;
    case SectionShape::BulbFlat: return DrawProfileHP;
    case SectionShape::RectangularHollow: return DrawProfileRHS;
    case SectionShape::UProfile: return DrawProfileU;
    case SectionShape::IProfile: return DrawProfileI;
  }
  return {};
}

}  // namespace stiffener
