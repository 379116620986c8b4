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
    const double sigmaE = checked(kPi * kPi * static_cast<double>(c.E) / 12 / 0.91, "sigma_E");
    if (c.s == 0) throw StepFailure{"t / s: division by zero (s = 0)"};
    const double ratio = checked(static_cast<double>(c.t) / static_cast<double>(c.s), "t / s");
    const double sigmaCr = kBucklingCoefficient * sigmaE * (ratio * ratio);
    if (sigmaCr == 0) throw StepFailure{"fy / sigma_cr: division by zero (sigma_cr = 0)"};
    const double slendernessSquared = checked(static_cast<double>(c.fy) / sigmaCr, "fy / sigma_cr");
    if (slendernessSquared < 0) throw StepFailure{"lambda_p: square root of a negative number (fy / sigma_cr < 0)"};
    c.lambda_p = checked(static_cast<float>(std::sqrt(slendernessSquared)), "lambda_p");

    if (c.lambda_p >= kSlendernessLimit) {
      const double lp = c.lambda_p;
      c.Cx = checked(static_cast<float>((lp - 0.22) / (lp * lp)), "Cx");
    } else {
      c.Cx = 1.0f;
    }

    // Single-precision arithmetic, as the resistance has always been computed.
    const float fy = static_cast<float>(c.fy);
    if (c.gm == 0) throw StepFailure{"Sigxrd = fy Cx / gm: division by zero (gm = 0)"};
    c.Sigxrd = checked(fy * c.Cx / c.gm, "Sigxrd");
    if (c.Sigxrd == 0) throw StepFailure{"UF = -Sigx / Sigxrd: division by zero (Sigxrd = 0)"};
    // A negative resistance (a material factor below zero) carries nothing: the quotient would
    // be a negative, passing usage factor.
    if (c.Sigxrd < 0) throw StepFailure{"Sigxrd is negative: the plate has no buckling resistance"};
    c.UF = checked(-c.Sigx / c.Sigxrd, "UF");
  } catch (const StepFailure& failure) {
    std::string what = failure.what;
    if (what.find(':') == std::string::npos) what += ": not a finite number";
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
