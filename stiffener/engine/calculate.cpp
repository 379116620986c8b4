#include "stiffener/engine/calculate.h"

#include <exception>
#include <string>

#include "platform/core/message_number.h"
#include "platform/core/user_action.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/run_failure.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

namespace {

// The inputs whose value leaves a whole part of the check without meaning are named first, so the
// message says what to change rather than which result came out without a value.
void NameInputsWithoutMeaning(StiffenerSession& session) {
  auto& c = session.record;
  const char sep = session.decimalSeparator();
  if (!(c.E > 0)) {
    RecordRunFailure(c, "Calculation error: the modulus E = " + platform::messageNumber(c.E, "0.00E+0", sep) +
                            " MPa leaves the plate slenderness and the effective width se without a value");
  }
  if (c.gm == 0) RecordRunFailure(c, "Calculation error: the material factor gm is 0: every resistance divides by it");
}

// Steps 2 to 7 of a run: everything that computes. A failure inside them ends the computing part
// of the run, never the program.
void ComputeCheck(StiffenerSession& session) {
  auto& c = session.record;
  NameInputsWithoutMeaning(session);
  try {
    ComputeDesignStresses(session);
    ComputeEffectiveWidth(session);
    CheckLateralPressure(session);
    ComputeEffectiveSection(session);
    CheckSectionResultsFinite(c);
    ComputeUsageFactors(session);
    if (c.Sniped == 0 && c.ZStarOptimize == 1) ScanZStar(session);
  } catch (const std::exception& error) {
    InvalidateResults(c);
    RecordRunFailure(c, std::string("Calculation error: ") + error.what());
    return;
  }
  CheckResultsFinite(c);
}

}  // namespace

void RunCheck(StiffenerSession& session, CheckRun run) {
  auto& c = session.record;
  if (run == CheckRun::Window) ClampLvDistances(session);

  session.CalculationError = 0;
  c.work.runFailure.clear();
  ComputeCheck(session);
  if (!c.work.runFailure.empty()) session.CalculationError = 1;

  ShowOutput(session);
  if (run == CheckRun::Window) MainForm(session).setVisible("frz", c.Sniped != 1);

  // The error label shows every run; the box comes once per user action.
  if (session.CalculationError == 1) platform::ShowRunFailure(Messages(session), c.work.runFailure);
}

void Calculate(StiffenerSession& session) { RunCheck(session, CheckRun::Window); }

bool RunHasError(const StiffenerSession& session) {
  return session.EffectiveWidthError == 1 || session.LateralPressureError == 1 || session.CalculationError == 1;
}

}  // namespace stiffener
