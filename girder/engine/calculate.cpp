#include "girder/engine/calculate.h"

#include <exception>
#include <string>

#include "girder/engine/check_steps.h"
#include "girder/engine/girder_session.h"
#include "girder/engine/run_failure.h"
#include "girder/engine/stiffener_profile.h"
#include "platform/core/message_number.h"
#include "platform/core/user_action.h"

namespace girder {

namespace {

std::string eulerMessage(const GirderCase& c, char sep) {
  return "the axial force NSd = " + platform::messageNumber(c.NSd, "#0.0", sep) +
         " kN reaches the Euler force NE = " + platform::messageNumber(c.NE, "#0.0", sep) +
         " kN: the girder buckles, the interaction usage factors fail";
}

// Every step that computes. Returns the failure that ended the run (empty when none).
std::string computeCheck(GirderSession& session) {
  GirderCase& c = session.record;
  c.work.eulerForceReached = false;
  try {
    CheckInputs(c);
    UpdateStiffenerStrip(c);
    ComputeDesignStresses(session);
    if (c.EffectiveWidthMethod == 0) {
      ComputeEffectiveWidthMethod1(session);
    } else {
      ComputeEffectiveWidthMethod2(session);
      if (session.showProject) session.showProject(session);
    }
    ComputeEffectiveSection(session);
    ComputeUsageFactors(session);
    if (c.Sniped == 0 && c.ZStarOptimize == 1) OptimizeZStar(session);
    CheckResultsFinite(c);
  } catch (const std::exception& error) {
    InvalidateResults(c);
    return error.what();
  }
  if (c.work.eulerForceReached) return eulerMessage(c, session.decimalSeparator());
  return {};
}

}  // namespace

void RunCheck(GirderSession& session, CheckRun run) {
  const std::string failure = computeCheck(session);
  session.CalculationError = failure.empty() ? 0 : 1;
  session.CalculationFailure = failure.empty() ? std::string() : "Calculation error: " + failure;

  ShowResults(session);
  if (session.mainForm) session.mainForm->setVisible("frz", session.record.Sniped != 1);

  // The error label shows every run; the box comes once per user action.
  if (session.CalculationError == 1 && run == CheckRun::Window && session.notifier) {
    platform::ShowRunFailure(*session.notifier, session.CalculationFailure);
  }
}

void Calculate(GirderSession& session) { RunCheck(session, CheckRun::Window); }

}  // namespace girder
