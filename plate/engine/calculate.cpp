#include "plate/engine/calculate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace plate {

namespace {

// A step whose value has no meaning ends the run; the message names the quantity.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

double Checked(double value, const char* what) {
  if (!std::isfinite(value)) throw RunFailure(std::string("no finite value for ") + what);
  return value;
}

double Root(double radicand, const char* what) {
  if (!(radicand >= 0)) throw RunFailure(std::string("the root of a negative number in ") + what);
  return std::sqrt(radicand);
}

double Square(double x) { return x * x; }

// The elastic buckling stress uses pi as the single-precision number nearest to 3.141593.
constexpr double kPi = static_cast<double>(3.141593f);

std::int16_t StressCaseOf(const PlateCase& c) {
  const bool noShear = c.Tau == 0;
  const bool noSigx = c.Sigx1 == 0 && c.Sigx2 == 0;
  const bool noSigy = c.Sigy1 == 0 && c.Sigy3 == 0;
  if (noShear && noSigy && (c.Sigx1 < 0 || c.Sigx2 < 0)) return c.Sigx1 == c.Sigx2 ? 1 : 2;
  if (noShear && noSigx && (c.Sigy1 < 0 || c.Sigy3 < 0)) return c.Sigy1 == c.Sigy3 ? 3 : 4;
  if (!noShear && noSigx && noSigy) return 5;
  if (!noShear && noSigx && !noSigy) return 6;
  if (noShear && noSigx && noSigy) return 8;
  return 7;
}

double VonMises(double a, double b, double tau) { return std::sqrt(a * a + b * b - a * b + 3 * Square(tau)); }

// The buckling coefficient of longitudinal stress for the stress ratio psix.
double KSigma(double psix) {
  if (psix > 0) return 8.2 / (1.05 + psix);
  if (psix <= -1) return 5.98 * Square(1 - psix);
  return 7.81 - 6.29 * psix + 9.78 * Square(psix);
}

void InvalidateResults(PlateCase& c) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr float nanf = std::numeric_limits<float>::quiet_NaN();
  c.Sigxsd = c.Sigysd = c.Ct = c.Taurd = c.Prd = nanf;
  c.SigjMax = c.UFvm = c.lambdap = c.Cx = c.Cy = c.Sigxrd = c.Nysd = c.Nyrd = c.UFbu = c.Sigj = c.UFla = nan;
}

// The compressed part of the length that carries the transverse design stress: the whole
// length when both ends are in compression, else the part up to the zero crossing.
double LoadedLength(const PlateCase& c, double SigyMin, double SigyMax) {
  if (SigyMin >= 0) {
    throw RunFailure("the transverse design force: no part of the plate is in transverse compression");
  }
  if (SigyMax < 0) return c.l;
  return std::abs(c.l * SigyMin / (SigyMax - SigyMin));
}

// A control that fails for want of resistance: its usage factor has no value (it shows "-" in
// light red, never as a small or negative number that would pass) and the run's error state says
// why. The other controls keep their values.
void FailControl(PlateSession& session, double& usageFactor, const std::string& why) {
  usageFactor = std::numeric_limits<double>::quiet_NaN();
  if (!session.CalculationMessage.empty()) session.CalculationMessage += "; ";
  session.CalculationMessage += why;
  session.CalculationError = true;
}

// The buckling resistance of the stress state, when it is zero or below (or has no value).
const char* BucklingResistanceWithoutStrength(const PlateCase& c) {
  switch (c.PlateStressCase) {
    case 1:
    case 2:
    case 7:
      return c.Sigxrd > 0 ? nullptr : "Sigxrd";
    case 3:
    case 4:
    case 6:
      return c.Nyrd > 0 ? nullptr : "Nyrd";
    case 5:
      return c.Taurd > 0 ? nullptr : "Taurd";
    default:
      return nullptr;
  }
}

// A plate dimension or yield strength of 0 leaves the check without meaning (every control
// divides by it): said by the input's own name rather than by the first result without a value.
void CheckInputsDivided(const PlateCase& c) {
  const struct {
    bool zero;
    const char* message;
  } inputs[] = {
      {c.l == 0, "the plate length l is 0 mm"},
      {c.s == 0, "the plate width s is 0 mm"},
      {c.t == 0, "the plate thickness t is 0 mm"},
      {c.fy == 0, "the yield strength fy is 0 MPa"},
      {c.E == 0, "the modulus E is 0 MPa"},
  };
  for (const auto& input : inputs) {
    if (input.zero) throw RunFailure(std::string(input.message) + ": the check divides by it");
  }
}

void Run(PlateSession& session) {
  PlateCase& c = session.record;
  CheckInputsDivided(c);
  const double fy = c.fy;
  const double s = c.s;
  const double l = c.l;
  const double t = c.t;
  const double tau = c.Tau;

  // Design stresses.
  const double SigxMean = (c.Sigx1 + c.Sigx2) / 2;
  const double SigyMean = (c.Sigy1 + c.Sigy3) / 2;
  double SigxMin, SigxMax, SigyMin, SigyMax;
  if (c.Sigx1 > c.Sigx2) {
    SigxMin = c.Sigx2;
    SigxMax = c.Sigx1;
  } else {
    SigxMin = c.Sigx1;
    SigxMax = c.Sigx2;
  }
  c.Sigxsd = static_cast<float>(SigxMin);
  const double psix = (SigxMin >= 0 && SigxMax >= 0) ? 1.0 : SigxMax / SigxMin;
  if (c.Sigy1 > c.Sigy3) {
    SigyMin = c.Sigy3;
    SigyMax = c.Sigy1;
  } else {
    SigyMin = c.Sigy1;
    SigyMax = c.Sigy3;
  }
  if (SigyMin >= 0) {
    c.Sigysd = static_cast<float>(SigyMax);
  } else {
    // The stress at s/2 from the most compressed end, or half the extreme, the more compressive.
    const double atHalfWidth = SigyMin + (SigyMax - SigyMin) * (s * 0.5) / l;
    c.Sigysd = static_cast<float>(std::min(atHalfWidth, SigyMin / 2));
  }
  Checked(c.Sigysd, "the design stress Sigysd");

  // Stress control: the four corners and the middle.
  c.SigjMax = std::max({VonMises(c.Sigx1, c.Sigy1, tau), VonMises(c.Sigx2, c.Sigy1, tau),
                        VonMises(c.Sigx2, c.Sigy3, tau), VonMises(c.Sigx1, c.Sigy3, tau),
                        VonMises(SigxMean, SigyMean, tau)});
  c.UFvm = Checked(c.gm * (c.SigjMax / fy), "the usage factor of the stress control");
  if (!(c.gm > 0)) FailControl(session, c.UFvm, "the material factor gm is zero or negative");

  // Longitudinal buckling: elastic buckling stress, reduced slenderness, reduction factor.
  const double sigmaE = kPi * kPi * c.E / 12 / 0.91;
  const double sigmacr = Square(t / s) * (sigmaE * KSigma(psix));
  c.lambdap = Checked(Root(fy / sigmacr, "the plate slenderness λ"), "the plate slenderness λ");
  c.Cx = Checked(c.lambdap <= 0.673 ? 1.0 : (c.lambdap - 0.22) / Square(c.lambdap), "the reduction factor Cx");

  // Transverse and shear reduction factors.
  bool transverseAboveResistance = false;
  const double transverseFactor = c.Cx * s / l + 0.1 * (1 - s / l) * Square(1 + 0.276 / Square(c.lambdap));
  if (SigyMin < 0) {
    const float Sigyr = static_cast<float>(fy * transverseFactor);
    const double q = Square(c.Sigysd / static_cast<double>(Sigyr));
    if (q > 1) {
      transverseAboveResistance = true;
      if (session.notifier) session.notifier->show(kCyNegativeRootMessage, platform::MessageIcon::Information);
      c.Cy = 0.0001;
    } else {
      c.Cy = Checked(std::sqrt(1 - q), "the reduction factor Cy");
    }
  } else {
    const double ratio = c.Sigysd / fy;
    c.Cy = Checked(0.5 * (Root(4 - 3 * Square(ratio), "the reduction factor Cy") - ratio), "the reduction factor Cy");
  }
  c.Ct = static_cast<float>(Root(1 - 3 * Square(tau / fy), "the reduction factor Ct (shear stress above fy/sqrt(3))"));

  // Buckling control by stress state.
  switch (c.PlateStressCase) {
    case 1:
    case 2:
      c.Sigxrd = c.Cx * fy / c.gm;
      c.Sigxsd = -c.Sigxsd;  // the largest compressive stress, now positive
      c.UFbu = c.Sigxsd / c.Sigxrd;
      break;
    case 3:
      c.Cy = transverseFactor;
      c.Nyrd = c.Cy * t * l * fy / c.gm / 1000;
      c.Nysd = std::abs(t * l * c.Sigysd / 1000);
      c.UFbu = c.Nysd / c.Nyrd;
      break;
    case 4:
      c.Cy = transverseFactor;
      c.Nyrd = c.Cy * t * l * fy / c.gm / 1000;
      c.Nysd = std::abs(LoadedLength(c, SigyMin, SigyMax) * t * c.Sigysd / 1000);
      c.UFbu = c.Nysd / c.Nyrd;
      break;
    case 5: {
      const float ktau = static_cast<float>(4.0 * Square(s / l) + 5.34);
      c.lambdap = 0.035 * s / t / std::sqrt(static_cast<double>(ktau)) * std::sqrt(fy / 235);
      c.Taurd = static_cast<float>(c.lambdap <= 1.0 ? 0.6 * fy / c.gm : 0.6 * fy / (Square(c.lambdap) * c.gm));
      // Shear buckles alike in either direction: the usage factor takes the shear's size.
      c.UFbu = std::abs(tau) / c.Taurd;
      break;
    }
    case 6: {
      c.Cy = transverseFactor;
      const float CtTimesT = static_cast<float>(c.Ct * t);
      c.Nyrd = c.Cy * CtTimesT * l * fy / c.gm / 1000;
      c.Nysd = std::abs(LoadedLength(c, SigyMin, SigyMax) * t * c.Sigysd / 1000);
      c.UFbu = c.Nysd / c.Nyrd;
      break;
    }
    case 7:
      c.Sigxrd = c.Cx * c.Cy * c.Ct * fy / c.gm;
      c.Sigxsd = -c.Sigxsd;
      c.UFbu = c.Sigxsd / c.Sigxrd;
      break;
    default:  // 8: unloaded
      c.UFbu = 0;
      break;
  }
  // A resistance of zero or below carries nothing, whatever sign the quotient takes. In the
  // combined state a transverse stress above its resistance (Cy = 0.0001) fails the plate too,
  // also where the quotient would pass, as it does under longitudinal tension.
  if (const char* resistance = BucklingResistanceWithoutStrength(c)) {
    FailControl(session, c.UFbu,
                std::string("the buckling resistance ") + resistance + " is zero or negative: the plate buckles");
  } else if (c.PlateStressCase == 7 && transverseAboveResistance && !(c.UFbu > 1)) {
    FailControl(session, c.UFbu, "the transverse stress Sigysd is above its resistance Sigyr: the plate buckles");
  } else {
    Checked(c.UFbu, "the usage factor of the buckling control");
  }

  // Lateral pressure.
  c.Sigj = VonMises(SigxMean, SigyMean, tau);
  const double D = 1 - Square(c.Sigj / fy);
  const double Psix = D / Root(1 - 0.75 * Square(SigxMean / fy) - 3 * Square(tau / fy), "Psix of the lateral-pressure control");
  const float rootY =
      static_cast<float>(Root(1 - 0.75 * Square(SigyMean / fy) - 3 * Square(tau / fy), "Psiy of the lateral-pressure control"));
  const double Psiy = D / rootY;
  c.Prd = static_cast<float>(Square(t / s) * (4 * fy / c.gm) * (Psix + Square(s / l) * Psiy));
  Checked(c.Prd, "the lateral-pressure resistance Prd");
  if (c.p > 0 && !(c.Prd > 0)) {
    // The equivalent stress of the mean stresses at or above fy leaves no resistance to pressure.
    FailControl(session, c.UFla, "the lateral-pressure resistance Prd is zero or negative: the plate fails under the pressure");
  } else {
    c.UFla = Checked(c.p > 0 ? c.p / static_cast<double>(c.Prd) : 0.0, "the usage factor of the lateral-pressure control");
  }
}

}  // namespace

void ComputePlateCheck(PlateSession& session) {
  session.CalculationError = false;
  session.CalculationMessage.clear();
  PlateCase& c = session.record;
  c.PlateStressCase = StressCaseOf(c);
  try {
    Run(session);
  } catch (const RunFailure& failure) {
    InvalidateResults(c);
    session.CalculationError = true;
    // A control failed before (the material factor, say) stays named: it is often the cause.
    if (!session.CalculationMessage.empty()) session.CalculationMessage += "; ";
    session.CalculationMessage += failure.what();
  }
}

void Calculate(PlateSession& session) {
  ComputePlateCheck(session);
  ShowPlateResults(session);
}

}  // namespace plate
