#include "freeedgeplate/engine/calculate.h"

#include <cmath>
#include <limits>

#include "platform/core/number_format.h"

namespace freeedgeplate {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// pi as the check has always used it: 3.141593 rounded to single precision.
constexpr double kPi = static_cast<double>(3.141593f);
// Buckling coefficient of a plate simply supported on three edges, free on the fourth.
constexpr double kBucklingCoefficient = 0.425;
// Below this reduced slenderness the plate reaches its yield strength.
constexpr float kSlendernessLimit = 0.673f;

struct StepFailure {
  std::string what;
};

double checked(double value, const char* what) {
  if (!std::isfinite(value)) throw StepFailure{what};
  return value;
}

float checked(float value, const char* what) {
  if (!std::isfinite(value)) throw StepFailure{what};
  return value;
}

}  // namespace

CheckOutcome Calculate(FreeEdgePlateCase& c) {
  // Results not reached by a failed step are not numbers.
  c.lambda_p = c.Cx = c.Sigxrd = c.UF = kNaN;
  try {
    const double sigmaE = checked(kPi * kPi * static_cast<double>(c.E) / 12 / 0.91, "the Euler stress of the plate");
    if (c.s == 0) throw StepFailure{"the plate slenderness λp has no value: the plate width s is 0 mm"};
    const double ratio = checked(static_cast<double>(c.t) / static_cast<double>(c.s), "the ratio t / s");
    const double sigmaCr = kBucklingCoefficient * sigmaE * (ratio * ratio);
    if (sigmaCr == 0) {
      throw StepFailure{"the plate slenderness λp has no value: the elastic buckling stress is 0 (t = 0 mm or E = 0 MPa)"};
    }
    const double slendernessSquared = checked(static_cast<double>(c.fy) / sigmaCr, "the plate slenderness λp");
    if (slendernessSquared < 0) {
      throw StepFailure{"the plate slenderness λp is the root of a negative number: fy or E is negative"};
    }
    c.lambda_p = checked(static_cast<float>(std::sqrt(slendernessSquared)), "the plate slenderness λp");

    if (c.lambda_p >= kSlendernessLimit) {
      const double lp = c.lambda_p;
      c.Cx = checked(static_cast<float>((lp - 0.22) / (lp * lp)), "the reduction factor Cx");
    } else {
      c.Cx = 1.0f;
    }

    // Single-precision arithmetic, as the resistance has always been computed.
    const float fy = static_cast<float>(c.fy);
    if (c.gm == 0) throw StepFailure{"the buckling resistance Sigxrd has no value: the material factor gm is 0"};
    c.Sigxrd = checked(fy * c.Cx / c.gm, "the buckling resistance Sigxrd");
    if (c.Sigxrd == 0) throw StepFailure{"the usage factor UF has no value: the buckling resistance Sigxrd is 0 MPa"};
    // A negative resistance (a material factor below zero) carries nothing: the quotient would
    // be a negative, passing usage factor.
    if (c.Sigxrd < 0) throw StepFailure{"the buckling resistance Sigxrd is negative: the plate has no buckling resistance"};
    c.UF = checked(-c.Sigx / c.Sigxrd, "the usage factor UF");
  } catch (const StepFailure& failure) {
    std::string what = failure.what;
    if (what.find(':') == std::string::npos) what += " has no finite value";
    return {true, what};
  }
  return {};
}

std::string CalculationErrorText(const CheckOutcome& outcome) {
  return "ERROR in Calculation ! " + outcome.failure;
}

bool UsageFactorFails(float uf) { return !(uf < 1.0f); }

void ShowResults(platform::ViewPort& view, const FreeEdgePlateCase& c, const CheckOutcome& outcome,
                 char decimalSeparator) {
  view.setText("olamdap", platform::formatPattern(c.lambda_p, "#0.00", decimalSeparator));
  view.setText("ocx", platform::formatPattern(c.Cx, "##0.00", decimalSeparator));
  view.setText("osigxrd", platform::formatPattern(c.Sigxrd, "##0.0", decimalSeparator));
  view.setBackColor("oufb", UsageFactorFails(c.UF) ? platform::BackColor::LightRed : platform::BackColor::White);
  view.setText("oufb", platform::formatPattern(c.UF, "#0.00", decimalSeparator));
  view.setText("oerror", outcome.failed ? CalculationErrorText(outcome) : std::string());
  view.setVisible("oerror", outcome.failed);
}

}  // namespace freeedgeplate
