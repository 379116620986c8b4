#pragma once
// The girder program's nineteen profile dialogs, generated from the profile type table: the nine
// girder dialogs in the full layout (dimensions and gross properties, the girder with its
// effective plate, the section classes and, for L and T girders, the web-in-class-4 option) and
// the ten stiffener dialogs in the slim layout (dimensions, As and Is).

#include <optional>
#include <vector>

#include "stiffener/profiles/dialog/dimension_boxes.h"
#include "stiffener/profiles/dialog/profile_form.h"

namespace girder {

// The girder's dialog of a ProfileType code (0 to 8); nullopt for any other code.
std::optional<profiles::ProfileForm> GirderProfileForm(int girderType);

// The stiffener's dialog of a ProfileType code (0 to 9); nullopt for any other code.
std::optional<profiles::ProfileForm> StiffenerProfileForm(int stiffenerType);

// The number boxes of a built-up type's dialog in tab order (the same for girder and stiffener);
// empty for the catalogue types and for codes outside 0 to 9.
std::vector<profiles::DimensionBox> DimensionBoxesOf(int profileType);

}  // namespace girder
