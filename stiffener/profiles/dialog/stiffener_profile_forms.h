#pragma once
// The stiffener program's ten profile dialogs, generated from the profile type table: their
// frames and rows, their number boxes and their sketch.

#include <optional>
#include <vector>

#include "stiffener/profiles/dialog/dimension_boxes.h"
#include "stiffener/profiles/dialog/profile_form.h"

namespace stiffener {

// The dialog of a ProfileType code (0 to 9); nullopt for any other code.
std::optional<profiles::ProfileForm> StiffenerProfileForm(int profileType);

// The number boxes of a built-up type's dialog, in tab order; empty for the catalogue types.
std::vector<profiles::DimensionBox> StiffenerDimensionBoxes(int profileType);

}  // namespace stiffener
