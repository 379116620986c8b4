#pragma once
// The recalculation entry of the stiffener program and the one step sequence that the window's
// recalculation and the batch loader share.

namespace stiffener {

struct StiffenerSession;

// Who runs the check. The window's recalculation first keeps lv1 and lv2 inside s <= lv <= l and
// shows or hides the z* frame; a batch entry is checked with its lv1 and lv2 as they stand and
// leaves the z* frame alone.
enum class CheckRun { Window, BatchEntry };

// Design stresses, effective width, lateral pressure, effective section, usage factors, z*
// optimisation (continuous stiffener with ZStarOptimize = 1), then the output frame and its
// results. A failed run sets CalculationError, shows a message naming the failure (once per user
// action, platform/core/user_action.h) and never leaves results of an earlier run standing.
void RunCheck(StiffenerSession& session, CheckRun run);

// Every change of an input ends with this: RunCheck(session, CheckRun::Window).
void Calculate(StiffenerSession& session);

// True when the last run is in error: a negative root in the lateral-pressure or effective-width
// step, or a failed calculation. The error labels, the report's error line and the listing's
// error mark follow it.
bool RunHasError(const StiffenerSession& session);

}  // namespace stiffener
