#pragma once
// What the stiffener program's profile dialogs do on their events, on the dialog's controls by
// name. Each change writes the case, computes the section properties, recalculates and shows the
// new properties, so the main window follows the open dialog.

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/engine/stiffener_session.h"
#include "stiffener/profiles/dialog/dimension_ok_check.h"

namespace stiffener {

// Opening: a catalogue dialog fills its list and copies the chosen row into the case (a row
// outside the catalogue is said and the first row taken); a built-up dialog shows the case's
// dimensions in its boxes. Then the profile is selected, the case recalculated and the
// properties shown.
void LoadProfileDialog(StiffenerSession& session, platform::ViewPort& dialog, platform::Notifier& notifier,
                       int profileType);

// The user picked list entry `index` of a catalogue dialog.
void PickCatalogueRow(StiffenerSession& session, platform::ViewPort& dialog, int profileType, int index);

// After a dimension box was left: select the profile, recalculate, show the properties.
void ApplyTypedDimensions(StiffenerSession& session, platform::ViewPort& dialog, int profileType);

// The case field of each dimension box.
profiles::DimensionField StiffenerDimensionField(StiffenerCase& c);

}  // namespace stiffener
