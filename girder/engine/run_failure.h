#pragma once
// How a girder calculation run fails: every result of the run becomes "no value" (NaN, shown as
// "-"), so that a run cut short never leaves results of an earlier run standing, and the first
// result without a finite value is named.

namespace girder {

struct GirderCase;

// Sets every result of a run to NaN and the flange class to 0 (no class).
void InvalidateResults(GirderCase& record);

// Throws CalculationFailure naming the first result, in the order of the run, that is not a
// finite number. The usage factors the Euler force made fail are not counted.
void CheckResultsFinite(const GirderCase& record);

// Throws CalculationFailure when an input the check cannot work with is found: a type code
// outside its range, a girder that is neither continuous nor sniped, a section that the profile
// selection did not compute for the member's present type and dimensions, an HP member whose row
// the catalogue lacks, or gross section properties of girder or stiffener that are not finite.
void CheckInputs(const GirderCase& record);

}  // namespace girder
