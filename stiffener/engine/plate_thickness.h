#pragma once
// Changing the plate thickness: the plate's yield strength follows it, as the stiffener's
// follows its profile.

namespace stiffener {

struct StiffenerSession;

// Stores t and applies the chosen plate grade for it (nothing changes fyp while the
// user-defined grade is chosen). Does not recalculate: the caller runs Calculate.
void SetPlateThickness(StiffenerSession& session, double t);

}  // namespace stiffener
