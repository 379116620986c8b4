#pragma once
// The section sketch of each profile shape, as the profile dialogs draw it in their picture box.

#include "stiffener/engine/profile_type.h"
#include "stiffener/profiles/dialog/profile_form.h"

namespace stiffener {

profiles::SectionSketch SectionSketchFor(SectionShape shape);

}  // namespace stiffener
