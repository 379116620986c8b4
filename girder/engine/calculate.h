#pragma once
// The girder check's one entry: every change of an input ends with Calculate.

namespace girder {

struct GirderSession;

// Who runs the check. The window's run reports a failure with a message; a batch entry's run
// leaves the report to the listing's error mark.
enum class CheckRun { Window, BatchEntry };

// Design stress, effective width (method 2 then refreshes the window's inputs through
// showProject), effective section, usage factors, z* optimisation (continuous girder with
// ZStarOptimize = 1), the results into the main window, and the z* frame shown unless the girder
// is sniped. A failed run sets CalculationError and CalculationFailure, shows "-" for every
// result without value and never a passing usage factor, and (window runs) shows its message,
// once per user action (platform/core/user_action.h).
void RunCheck(GirderSession& session, CheckRun run);

// RunCheck(session, CheckRun::Window).
void Calculate(GirderSession& session);

}  // namespace girder
