#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/message_number.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/interaction.h"
#include "stiffener/engine/run_failure.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

namespace {

const double kPi = static_cast<double>(3.141593f);

double Sq(double x) { return x * x; }

// A zero divisor that a later step would swallow (an infinite strength gives a slenderness of 0,
// an infinite negative factor falls to its lower bound) fails the run here, naming the value,
// instead of giving a usage factor that looks sound.
double RequireFinite(double value, const char* name) {
  if (!std::isfinite(value)) throw std::domain_error(std::string(name) + " has no finite value");
  return value;
}

// Buckling curve with imperfection mu: reduced strength of a member of slenderness lambda.
double ReducedStrength(double strength, double lambda, double mu) {
  const double l2 = lambda * lambda;
  const double k = 1 + mu + l2;
  return strength * (k - std::sqrt(k * k - 4 * l2)) / (2 * l2);
}

// Recommended buckling length and moment factors, written where the user chose them.
void ApplyRecommendedValues(StiffenerSession& session) {
  auto& c = session.record;
  const char sep = session.decimalSeparator();

  const double W = c.Wep < c.Wes ? c.Wep : c.Wes;
  const double pf = 12 * W * c.fys / (c.l * c.l * c.gm * c.work.s);
  c.lk = static_cast<float>(c.l * (1 - 0.5 * std::fabs(c.psd / pf)));
  if (c.lk < 0.5 * c.l) c.lk = static_cast<float>(0.5 * c.l);

  if (c.ManualContinuous == 0) {
    // A length without value never replaces the saved input.
    if (std::isfinite(c.lk)) c.lkc = c.lk;
    c.mfContinuous = 24;
    c.ms = 12;
    auto& form = MainForm(session);
    form.setText("ilkc", platform::formatPattern(c.lkc, "#00", sep));
    form.setText("imcf", platform::formatPattern(c.mfContinuous, "#0.0", sep));
    form.setText("imcs", platform::formatPattern(c.ms, "#0.0", sep));
  }
  if (c.ManualSniped == 0) {
    c.lks = c.l;
    c.mfSniped = 8;
    auto& form = MainForm(session);
    form.setText("ilks", platform::formatPattern(c.lks, "#0", sep));
    form.setText("imsf", platform::formatPattern(c.mfSniped, "#0.0", sep));
  }
  c.lkInUse = c.Sniped == 0 ? c.lkc : c.lks;
}

// Torsional buckling strength fT of the stiffener.
double TorsionalStrength(const StiffenerCase& c, double G) {
  const auto& w = c.work;
  const int type = c.ProfileType;
  double eta = (static_cast<double>(w.etaPl1) + w.etaPl2) / 2;
  if (eta > 1) eta = 1;
  const double hf = (type == 4 || type == 5) ? 0.0 : c.tf;

  double C = 0;
  if (eta < 1) {
    double height = c.H;
    if (type <= 3) height = c.H - hf;
    else if (type == 9) height = c.H - 2 * hf;
    C = height / w.s * std::pow(c.t / c.tw, 3) * std::sqrt(1 - eta);
  }
  const double beta = (3 * C + 0.2) / (C + 0.2);

  const double E = c.E, Aw = c.Aw, Af = c.Af;
  double fET = 0;
  if (type <= 3 || type == 6 || type == 9) {
    const double webHeight = type == 9 ? c.H - 2 * c.tf : c.H - c.tf;
    fET = beta * (Aw + Sq(c.tf / c.tw) * Af) / (Aw + 3 * Af) * G * Sq(c.tw / webHeight) +
          kPi * kPi * E * c.Iz / ((Aw / 3 + Af) * c.lt * c.lt);
  } else {
    fET = (beta + 2 * Sq(c.H / c.lt)) * G * Sq(c.tw / c.H);
  }

  const double fys = c.fys;
  if (type == 7 || type == 8) return fys;  // closed and channel sections: no torsional buckling
  // Its root is the slenderness: only a positive finite stress gives one.
  if (!(std::isfinite(fET) && fET > 0)) {
    throw std::domain_error("the torsional buckling stress fET has no positive finite value");
  }
  const double lambdaT = std::sqrt(fys / fET);
  const double mu = 0.35 * (lambdaT - 0.6);
  return lambdaT > 0.6 ? ReducedStrength(fys, lambdaT, mu) : fys;
}

// The four interaction usage factors with the moments that govern them, for pressure from the
// plate side and from the stiffener side.
void ComputeInteractionFactors(StiffenerCase& c, double qp, double qs) {
  auto& w = c.work;
  const Interaction f = Interaction::Of(c);
  const double n = c.NSd * c.zStar;
  const double l2 = c.l * c.l;

  if (c.Sniped == 0) {
    if (w.pPlateSide >= 0) {
      w.M1PlateSide = qp * l2 / c.ms / 1e6;
      w.M2PlateSide = qp * l2 / c.mfContinuous / 1e6;
      c.M1sSd = c.M1pSd = w.M1PlateSide;
      c.M2sSd = w.M2PlateSide;
      c.M2pSd = static_cast<float>(w.M2PlateSide);
      c.UF1s = f.StiffMinus(w.M1PlateSide, n);
      c.UF1p = f.PlateMinus(w.M1PlateSide, n);
      c.UF2s = static_cast<float>(f.StiffPlus(w.M2PlateSide, n));
      c.UF2p = f.PlatePlus(w.M2PlateSide, n);
    }
    if (w.pStiffSide >= 0) {
      w.M1StiffSide = qs * l2 / c.ms / 1e6;
      w.M2StiffSide = static_cast<float>(qs * l2 / c.mfContinuous / 1e6);
      const double m2 = w.M2StiffSide;
      if (double uf = f.StiffPlus(w.M1StiffSide, n); uf > c.UF1s) { c.UF1s = uf; c.M1sSd = w.M1StiffSide; }
      if (double uf = f.PlatePlus(w.M1StiffSide, n); uf > c.UF1p) { c.UF1p = uf; c.M1pSd = w.M1StiffSide; }
      if (double uf = f.StiffMinus(m2, n); uf > c.UF2s) { c.UF2s = static_cast<float>(uf); c.M2sSd = m2; }
      if (double uf = f.PlateMinus(m2, n); uf > c.UF2p) { c.UF2p = uf; c.M2pSd = w.M2StiffSide; }
    }
    return;
  }

  // Sniped: field moments only.
  if (w.pPlateSide >= 0) {
    w.M2PlateSide = qp * l2 / c.mfSniped / 1e6;
    c.M2sSd = w.M2PlateSide;
    c.M2pSd = static_cast<float>(w.M2PlateSide);
    c.UF2s = static_cast<float>(f.StiffPlus(w.M2PlateSide, n));
    c.UF2p = f.PlatePlus(w.M2PlateSide, n);
  }
  if (w.pStiffSide >= 0) {
    w.M2StiffSide = static_cast<float>(qs * l2 / c.mfSniped / 1e6);
    const double m2 = w.M2StiffSide;
    double ufStiff = 0, ufPlate = 0;
    if (m2 >= n) {
      ufStiff = f.StiffMinus(m2, n);
      ufPlate = f.PlateMinus(m2, n);
    } else {
      // The eccentric axial force outweighs the moment: the sides change roles.
      ufStiff = f.NSd / f.NksRd - f.NSd / f.NRd + (n - m2) / (f.MsRd * f.a);
      ufPlate = f.NSd / f.NkpRd + (n - m2) / (f.MpRd * f.a);
    }
    if (ufStiff > c.UF2s) { c.UF2s = static_cast<float>(ufStiff); c.M2sSd = m2; }
    if (ufPlate > c.UF2p) { c.UF2p = ufPlate; c.M2pSd = w.M2StiffSide; }
  }
}

}  // namespace

void ComputeUsageFactors(StiffenerSession& session) {
  auto& c = session.record;
  auto& w = c.work;

  c.UF1s = c.UF1p = c.UF2p = 0;
  c.UF2s = 0;
  w.M1PlateSide = w.M2PlateSide = w.M1StiffSide = 0;
  w.M2StiffSide = 0;
  c.M1sSd = c.M1pSd = c.M2sSd = 0;
  c.M2pSd = 0;
  w.eulerForceReached = false;

  ApplyRecommendedValues(session);

  const double E = c.E, gm = c.gm, fyp = c.fyp, fys = c.fys;
  const double t = c.t, l = c.l, s = w.s, se = c.se, A = c.A;
  const double tau = c.Tau, absTau = std::fabs(tau);
  const double G = E / 2.6;

  const double fT = TorsionalStrength(c, G);

  // Column buckling, stiffener side and plate side.
  const double fE = kPi * kPi * E * Sq(w.iEff) / Sq(c.lkInUse);
  double lambda = std::sqrt(fT / fE);
  double mu = (0.34 + 0.08 * w.zt / w.iEff) * (lambda - 0.2);
  const double fks = lambda > 0.2 ? ReducedStrength(fT, lambda, mu) : fT;

  const double fyw = (fyp * t * se + fys * A) / (A + t * se);
  lambda = std::sqrt(fyw / fE);
  mu = (0.34 + 0.08 * c.zp / w.iEff) * (lambda - 0.2);
  const double fkp = lambda > 0.2 ? ReducedStrength(fyw, lambda, mu) : fyp;

  // Shear buckling of the girder panel and of the local plate field, and the axial force that
  // shear above the girder panel's strength adds.
  const double Lg = c.Lg;
  const double kg =
      RequireFinite(l > Lg ? 5.34 * Sq(l / Lg) + 4 : 5.34 + 4 * Sq(l / Lg), "the shear buckling coefficient kg");
  const double lambdaG = 0.035 * l / t / std::sqrt(kg) * std::sqrt(fyp / 235);
  const double tauCrg = lambdaG < 1 ? 0.6 * fyp : 0.6 * fyp / Sq(lambdaG);
  const double sm = (w.sPl1 + static_cast<double>(w.sPl2)) / 2;
  const double lv = w.lv;
  const double kl = static_cast<float>(sm) > w.lv ? 5.34 * Sq(sm / lv) + 4 : 4 * Sq(sm / lv) + 5.34;
  const float lambdaL = static_cast<float>(sm * 0.035 / t / std::sqrt(kl) * std::sqrt(fyp / 235));
  const double tauCrl = lambdaL < 1 ? 0.6 * fyp : 0.6 * fyp / Sq(lambdaL);
  double shearFactor = std::sqrt(fyw / fE) - 0.2;
  if (shearFactor > 1) shearFactor = 1;
  if (shearFactor < 0) shearFactor = 0;
  const double kTau = absTau > tauCrg ? shearFactor * (7 - 5 * Sq(s / l)) * Sq((absTau - tauCrg) / tauCrl) : 0.0;

  // Design axial force, compression positive.
  const double sigx2 = c.Sigx2;
  c.NSd = (-(c.Sigx1 + c.Sigxs) / 2 * c.s1 / 2 * t - (c.Sigxs + sigx2) / 2 * c.s2 / 2 * t - c.Sigxs * A +
           kTau * absTau * s * t) /
          1000;

  // Equivalent lateral pressure of the transverse stress.
  const double hf = (c.ProfileType == 4 || c.ProfileType == 5) ? 0.0 : c.tf;
  double C0 = RequireFinite((0.4 - 0.8 / Sq(Lg / s)) * (fyp / E) * Sq(l / s) * t / (c.H - hf),
                            "the factor C0 of the equivalent lateral pressure");
  if (C0 < 0.02 * t / s) C0 = 0.02 * t / s;
  const double gov = w.SigyGov, other = w.SigyOther;
  c.p0 = 0;
  if (gov != 0) {
    const double psi = other / gov;
    c.p0 = psi <= -1.5 ? 0.0 : -(0.6 + 0.4 * psi) * C0 * gov;
  }
  if (gov > 0 && other > 0) c.p0 = 0;
  w.pStiffSide = c.p0 + c.psd;
  w.pPlateSide = static_cast<float>(c.p0 - c.psd);
  const float qp = static_cast<float>(w.pPlateSide * s);
  const float qs = static_cast<float>(w.pStiffSide * s);

  // Resistances.
  c.NksRd = c.Ae * fks / gm / 1000;
  c.NkpRd = c.Ae * fkp / gm / 1000;
  c.NRd = (A * fys + se * t * fyp) / gm / 1000;
  w.NE = static_cast<float>(kPi * kPi * E * c.Ae / Sq(c.lkInUse / w.iEff) / 1000);
  c.MsRd = c.Wes * fT / gm / 1e6;
  c.MpRd = c.Wep * fyp / gm / 1e6;

  ComputeInteractionFactors(c, qp, qs);

  // At or above the Euler force the amplification 1 - NSd / NE is zero or negative: the member
  // fails whatever the interaction formulas give.
  const double NE = w.NE;
  if (std::isfinite(NE) && std::isfinite(c.NSd) && NE > 0 && c.NSd >= NE) {
    w.eulerForceReached = true;
    const double fails = std::numeric_limits<double>::infinity();
    c.UF1s = c.UF1p = c.UF2p = fails;
    c.UF2s = std::numeric_limits<float>::infinity();
    const char sep = session.decimalSeparator();
    RecordRunFailure(c, "Calculation error: the axial force NSd = " + platform::messageNumber(c.NSd, "#0.0", sep) +
                            " kN reaches the Euler force NE = " + platform::messageNumber(w.NE, "#0.0", sep) +
                            " kN: the stiffener fails");
  }

  // Moment-only check.
  c.M1Sd = w.M1PlateSide > w.M1StiffSide ? w.M1PlateSide : w.M1StiffSide;
  c.M2Sd = static_cast<float>(w.M2PlateSide > w.M2StiffSide ? w.M2PlateSide : static_cast<double>(w.M2StiffSide));
  c.UF1 = c.M1Sd / c.MplRd;
  c.UF2 = c.M2Sd / c.MplRd;
}

}  // namespace stiffener
