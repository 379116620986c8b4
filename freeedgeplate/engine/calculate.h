#pragma once
// The buckling check of a plate with one free edge under uniform longitudinal compression
// (NORSOK N-004): the elastic buckling stress with k = 0.425, the reduced slenderness, the
// reduction factor, the buckling resistance and the usage factor.

#include <string>

#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "platform/core/ports/view_port.h"

namespace freeedgeplate {

// What became of one calculation. A failed step (a division by zero, a negative root, a value
// that is not finite) names itself; the results it could not reach are not numbers, so no
// result of an earlier case stands beside the inputs.
struct CheckOutcome {
  bool failed = false;
  std::string failure;  // empty when the check ran through
};

// Computes lambda_p, Cx, Sigxrd and UF of the case.
CheckOutcome Calculate(FreeEdgePlateCase& c);

// The error text the window and the report show for a failed check.
std::string CalculationErrorText(const CheckOutcome& outcome);

// True when the usage factor shows as failing: 1.0 or above, or not a number.
bool UsageFactorFails(float uf);

// Writes the results into the output frame: olamdap, ocx, osigxrd, oufb with its colour, and the
// error label oerror (shown only after a failed check).
void ShowResults(platform::ViewPort& view, const FreeEdgePlateCase& c, const CheckOutcome& outcome,
                 char decimalSeparator);

}  // namespace freeedgeplate
