#pragma once
// Profile selection of the girder program: the designation shown in the main window, the
// dimensions from the chosen catalogue row, and the gross section properties of the bare girder
// (and, in stiffener_profile.h, of the stiffener with its plate strip).

#include <string>

#include "girder/engine/girder_session.h"

namespace girder {

// What a selection did.
enum class ProfileSelection {
  Applied,              // dimensions, designation and properties written
  // The chosen L, T or flat-bar row is not among the loaded rows (a project file can name any
  // row): the properties are computed from the dimensions the case holds, which a file holds too.
  RowOutsideCatalogue,
  // The chosen HP row is not among the loaded rows: the case holds neither the bulb's c and r nor
  // the catalogue area, so the member has no section. Its properties are left without a value and
  // the check fails, naming the row, until a row is chosen.
  ProfileMissing,
  UnknownType,          // the type code is outside the member's types: nothing changed
};

// The dimensions a member's properties are computed from.
SectionDimensions DimensionsOf(const GirderSection& g);
SectionDimensions DimensionsOf(const StiffenerSection& s);

// Whether the member's properties are those the selection computed for its present type and
// dimensions (a missing HP profile counts as current: its own failure names it).
bool SectionIsCurrent(const GirderSection& g, int girderType);
bool SectionIsCurrent(const StiffenerSection& s, int stiffenerType);

// "L 200x90x9.0x14.0", "Built-up: T ...", "Fb 200x12.0", "HP 200x9.0", "RHS 300x200x10.0",
// "U ...", "Built-up: I ..." (type 9, stiffeners only): H and B as "00", tw as "0.0", tf as
// "#0.0", joined by "x". Empty for a code outside 0 to 9.
// The stiffener's tf is a single-precision field and is shown as one.
std::string ProfileDesignation(int profileType, double H, double B, double tw, double tf, char decimalSeparator);
std::string ProfileDesignation(int profileType, double H, double B, double tw, float tf, char decimalSeparator);

// Applies the girder's type (0 to 8): copies the chosen catalogue row of a table type into the
// girder's dimensions, writes the designation into the main window's label "girderprof",
// computes hw, the web and flange ratios, A, g, Aw, Af, zc, Iy, Iz as the type has them and
// governingThickness, then looks fyg up in the girder grade (the user-defined grade keeps it).
// Fields a type does not compute keep their values. Does not recalculate. A chosen row outside
// its catalogue: see ProfileSelection.
//
// A dimension that makes a divisor zero (tw, tf, A, or an HP row without equivalent flange)
// leaves a property that is not a finite number; the next calculation names it and fails.
ProfileSelection SelectGirderProfile(GirderSession& session, int girderType);

}  // namespace girder
