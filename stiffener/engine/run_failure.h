#pragma once
// How a calculation run records that it failed: the first failure of the run is kept, reported
// once at the end, and sets CalculationError.

#include <string>

namespace stiffener {

struct StiffenerSession;
struct StiffenerCase;

// Keeps the message unless an earlier failure of this run is already recorded.
void RecordRunFailure(StiffenerCase& record, std::string message);

// Sets every result of the run to "no value" (NaN; the display shows "-"), so that a run cut
// short never leaves results of an earlier run standing.
void InvalidateResults(StiffenerCase& record);

// Records a failure naming the first result that is not a finite number.
void CheckResultsFinite(StiffenerCase& record);

// The same for the results of the steps before the usage factors (design stresses to effective
// section), so that a value without meaning there is named before the usage factors meet what
// follows from it.
void CheckSectionResultsFinite(StiffenerCase& record);

}  // namespace stiffener
