#pragma once
// What the girder program's profile dialogs show, written into the open dialog by control name.
// The girder dialogs (types 0 to 8) show the girder's dimensions, its gross properties, the
// properties with its effective plate and the section classes; the stiffener dialogs (types 0 to
// 9) show the stiffener's dimensions, its area As and the moment of inertia Is with its plate
// strip. Nothing is computed here but the plastic neutral axis measured from the plate's
// mid-plane; everything comes from GirderCase as the profile selection and Calculate left it.
// A code outside a member's range writes nothing.

#include "girder/engine/girder_case.h"
#include "platform/core/ports/view_port.h"

namespace girder {

// The dimension labels (catalogue dialogs) or boxes (built-up dialogs) of the girder's dialog.
// The L, T, L-built-up and T-built-up dialogs then select the web-class option that matches
// WebClass4 ("oclassyes" for 0, "oclassno" otherwise); the selection runs that option's click
// handler, as a click would.
void ShowGirderProfileDims(platform::ViewPort& dialog, int girderType, const GirderCase& c, char decimalSeparator);

// The gross properties, the properties with the effective plate and the class values that the
// girder's dialog has.
void ShowGirderProfileProperties(platform::ViewPort& dialog, int girderType, const GirderCase& c,
                                 char decimalSeparator);

// The dimension labels or boxes of the stiffener's dialog (the HP dialog also shows As).
void ShowStiffenerProfileDims(platform::ViewPort& dialog, int stiffenerType, const GirderCase& c,
                              char decimalSeparator);

// As and Is of the stiffener's dialog (the HP dialog: Is and the equivalent flange thickness tf).
void ShowStiffenerAreaIs(platform::ViewPort& dialog, int stiffenerType, const GirderCase& c, char decimalSeparator);

// Whether the girder's dialog offers the web-in-section-class-4 option (L, T and their built-up
// forms).
bool HasWebClassOption(int girderType);

}  // namespace girder
