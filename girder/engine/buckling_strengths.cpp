#include <cmath>

#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_session.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

namespace pt = stiffener::profile_type;

bool hasFlange(int type) {
  return type == pt::LTable || type == pt::LBuiltUp || type == pt::TTable || type == pt::TBuiltUp ||
         type == pt::HPTable;
}

// The buckling curve: f (1 + μ + λ² − √((1 + μ + λ²)² − 4 λ²)) / 2 / λ².
double bucklingCurve(double f, double lambda, double mu, const char* what) {
  const double l2 = Square(lambda);
  const double b = 1 + mu + l2;
  return f * (b - Root(Square(b) - 4.0 * l2, what)) / 2.0 / l2;
}

// Recommended buckling length and moment factors, written back into their boxes while chosen.
void bucklingLength(GirderSession& session) {
  GirderCase& c = session.record;
  const double l = c.lMean;
  const double w = c.WepCompression < c.WegCompression ? c.WepCompression : c.WegCompression;
  const double pf = Divide(12 * w * c.fyg, Square(c.Lg) * c.gm * l, "the recommended buckling length (Lg, gm or l is 0)");
  float recommended =
      Single(c.Lg * (1 - 0.5 * std::fabs(Divide(c.psd, pf, "the recommended buckling length (pf = 0)"))),
             "the recommended buckling length");
  if (recommended < 0.5 * c.Lg) recommended = Single(0.5 * c.Lg, "the recommended buckling length");
  if (!std::isfinite(recommended)) throw CalculationFailure("the recommended buckling length has no finite value");
  c.lkRecommended = recommended;

  const char sep = session.decimalSeparator();
  platform::ViewPort* form = session.mainForm;
  if (c.ManualContinuous == 0) {
    c.lkc = c.lkRecommended;
    c.mfContinuous = 24.0f;
    c.ms = 12;
    if (form) {
      form->setText("ilkc", platform::formatPattern(c.lkc, "#00", sep));
      form->setText("imcf", platform::formatPattern(c.mfContinuous, "#0.0", sep));
      form->setText("imcs", platform::formatPattern(c.ms, "#0.0", sep));
    }
  }
  if (c.ManualSniped == 0) {
    c.lks = 0.8 * c.Lg;
    c.mfSniped = 8.0f;
    if (form) {
      form->setText("ilks", platform::formatPattern(c.lks, "#0", sep));
      form->setText("imsf", platform::formatPattern(c.mfSniped, "#0.0", sep));
    }
  }
  c.lk = c.Sniped == 0 ? c.lkc : c.lks;
}

// Torsional buckling of the girder: the elastic stress fET, the tripping-bracket distance LGto
// and the strength fT.
void torsionalBuckling(GirderCase& c) {
  const GirderSection& g = c.girder;
  GirderWork& w = c.work;
  const double pi2 = Square(kPiSingle);
  const int type = c.girderType;
  if (type == pt::RHS || type == pt::UProfile) {
    w.fT = c.fyg;  // closed or two-web sections do not trip
    return;
  }
  if (hasFlange(type)) {
    w.fET = Divide(pi2 * c.E * g.Iz, (g.Aw / 3.0 + g.Af) * c.Lt * c.Lt, "the torsional buckling stress (Lt = 0)");
    const double factor = (type == pt::TTable || type == pt::TBuiltUp) ? 0.55 : 1.1;
    const float flangeE = Single(g.Af * c.E, "the tripping-bracket distance");
    c.LGto = factor * g.B *
             Root(Divide(flangeE, c.fyg * (g.Af + g.Aw / 3), "the tripping-bracket distance"),
                  "the tripping-bracket distance");
  } else {  // flat bars
    const double G = c.E / 2.6;
    w.fET = (1 + 2.0 * Square(Divide(g.H, c.Lt, "the torsional buckling stress (Lt = 0)"))) * G *
            Square(Divide(g.tw, g.H, "the torsional buckling stress (H = 0)"));
  }
  const double lambdaT = Root(Divide(c.fyg, w.fET, "the torsional slenderness (fET = 0)"), "the torsional slenderness");
  const double mu = 0.35 * (lambdaT - 0.6);
  w.fT = lambdaT > 0.6 ? Single(bucklingCurve(c.fyg, lambdaT, mu, "the torsional buckling strength"), "fT") : c.fyg;
}

// Column buckling on the girder side (fkg) and on the plate side (fkp).
void columnBuckling(GirderCase& c) {
  GirderWork& w = c.work;
  const double pi2 = Square(kPiSingle);
  w.fE = Divide(pi2 * c.E * Square(c.ieff), Square(c.lk), "the Euler stress (buckling length lk = 0)");

  const double lambdaG = Root(Divide(w.fT, w.fE, "the column slenderness (fE = 0)"), "the column slenderness");
  const double muG = (0.34 + 0.08 * c.zt / c.ieff) * (lambdaG - 0.2);
  w.fkg = lambdaG > 0.2 ? bucklingCurve(w.fT, lambdaG, muG, "the buckling strength fkg") : w.fT;

  const double A = c.girder.A, t = c.t;
  w.fyMix = Divide(c.fyp * t * c.le + c.fyg * A, A + t * c.le, "the mixed yield strength (area 0)");
  const double lambdaP = Root(Divide(w.fyMix, w.fE, "the column slenderness (fE = 0)"), "the column slenderness");
  const double muP = (0.34 + 0.08 * c.zp / c.ieff) * (lambdaP - 0.2);
  w.fkp = lambdaP > 0.2 ? Single(bucklingCurve(w.fyMix, lambdaP, muP, "the buckling strength fkp"), "fkp") : c.fyp;
}

// Shear buckling of the plate field and the equivalent lateral pressure p0.
void lateralPressure(GirderCase& c) {
  GirderWork& w = c.work;
  const double t = c.t, s = c.s, l = c.lMean, Lg = c.Lg;
  const float eighteenE = Single(18.0 * c.E, "the shear buckling stress");
  w.tauCrg = Divide(Divide(eighteenE, t, "the shear buckling stress (t = 0)"), Square(c.lFree),
                    "the shear buckling stress (free span 0)") *
             std::pow(Divide(t * c.stiffener.Is, c.sFree, "the shear buckling stress (free spacing 0)"), 0.75);
  w.tauCrl = w.tauCrg / (4.0 * Square(c.ng + 1.0));
  const double shearYield = 0.6 * c.fyp;
  const double lambda1 = Root(Divide(shearYield, w.tauCrl, "the shear slenderness (tau crl = 0)"), "the shear slenderness");
  w.tau1 = lambda1 < 1.0 ? shearYield : shearYield / Square(lambda1);
  const double lambda2 = Root(Divide(shearYield, w.tauCrg, "the shear slenderness (tau crg = 0)"), "the shear slenderness");
  w.tau2 = Single(lambda2 < 1.0 ? shearYield : shearYield / Square(lambda2), "tau2");

  const float lambdaBar = Single(Root(Divide(c.fyp, w.fE, "the shear factor (fE = 0)"), "the shear factor"), "the shear factor");
  double c0 = lambdaBar - 0.2;
  if (c0 > 1.0) c0 = 1.0;
  if (c0 < 0.0) c0 = 0.0;
  const double tau = std::fabs(c.Tau);
  w.C = tau > w.tau1
            ? c0 * (7 - 5 * Square(Divide(s, l, "the shear factor (l = 0)"))) *
                  Square(Divide(tau - w.tau1, w.tau2, "the shear factor (tau2 = 0)"))
            : 0.0;

  const double stresses = std::fabs(c.Sigxs) + w.C * tau;
  const double thickness = t + Divide(c.stiffener.As, s, "p0 (stiffener spacing s = 0)");
  const double spanFactor = 1 - Divide(s, Lg, "p0 (girder span Lg = 0)");
  c.p0 = Divide(Divide(0.4 * thickness * c.fyp, c.girder.hw, "p0 (web height hw = 0)"), spanFactor,
                "p0 (s equals Lg)") /
         c.E * Square(Divide(Lg, l, "p0 (l = 0)")) * stresses;
  const double pmin = 0.02 * thickness / l * stresses;
  if (c.p0 < pmin) c.p0 = pmin;
}

}  // namespace

void ComputeBucklingStrengths(GirderSession& session) {
  GirderCase& c = session.record;
  c.ieff = Root(Divide(c.Ie, c.Ae, "the radius of gyration (Ae = 0)"), "the radius of gyration: Ie / Ae is negative");
  bucklingLength(session);
  torsionalBuckling(c);
  columnBuckling(c);
  lateralPressure(c);
}

}  // namespace girder
