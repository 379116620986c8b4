#pragma once
// The plate check: the stress state, the stress control (von Mises), the buckling control by
// stress state and the lateral-pressure control of a simply supported plate, then the results
// into the main window's output frame.
//
// Stress states (PlateStressCase):
//   1 uniform longitudinal compression     2 varying longitudinal stress
//   3 uniform transverse compression       4 varying transverse stress
//   5 pure shear                           6 transverse stress with shear
//   7 combined (and tension only)          8 unloaded

#include <string>

#include "plate/engine/plate_session.h"

namespace plate {

inline constexpr const char* kCyNegativeRootMessage = " cy - neg root: Sigy-stress too high";

// Runs the check on session.record and writes the results into it. The transverse stress above
// its resistance is shown through the session's notifier (information icon) and the run goes on
// with Cy = 0.0001. A step that gives a value without meaning (a division by zero, the root of a
// negative number) ends the run: every result is left without value (NaN) and the session's
// error state names the failure.
void ComputePlateCheck(PlateSession& session);

// Writes the results of session.record into the output frame of session.mainForm. A usage factor
// above 1.0, or one without value, shows light red; a value without value shows "-". The error
// label `oerror` shows the failure of the last run and is hidden after a run that succeeded.
void ShowPlateResults(PlateSession& session);

// The whole recalculation: ComputePlateCheck, then ShowPlateResults.
void Calculate(PlateSession& session);

}  // namespace plate
