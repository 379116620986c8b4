#pragma once
// The interaction formulas of the girder check: the usage factors at the support (1) and in the
// field (2), girder side (g) and plate side (p), for an axial force at lever z. The z* scan
// re-evaluates the continuous girder's formulas only, on forces and resistances computed once.

namespace girder {

struct GirderCase;

// Four usage factors and the design moment (taken positive) that gave each.
struct InteractionResult {
  double uf1g = 0, uf1p = 0, uf2p = 0;
  // The field factor on the girder side: single precision as the case stores it while the check
  // proper compares its cases (uf2gSingle); the z* scan compares in double precision.
  double uf2g = 0;
  bool uf2gSingle = true;
  double m1g = 0, m1p = 0, m2g = 0;
  float m2p = 0;
};

// How the field factor on the girder side is held while the cases are compared.
enum class FieldGirderFactor { Single, Double };

// The four cases of a continuous girder at lever z (m), in order; a candidate replaces a usage
// factor (and its moment) only when strictly greater, so 0 or negative ones never do.
InteractionResult ContinuousInteraction(const GirderCase& c, double z,
                                        FieldGirderFactor uf2g = FieldGirderFactor::Single);

// The field cases of a sniped girder at lever z; the support factors stay 0.
InteractionResult SnipedInteraction(const GirderCase& c, double z);

}  // namespace girder
