#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

// A second, independent model of the whole girder check, written from the check's formulas step
// by step (each single-precision field rounded where it is stored), run beside the engine over a
// table of cases: continuous and sniped girders, both effective-width methods, z* fixed and
// optimised, slender webs with local buckling taken into account and not, and girder and
// stiffener types of every family. Doubles must agree to 12 significant digits, floats exactly.

namespace girder {
namespace {

namespace pt = stiffener::profile_type;

double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }
const double kPi = static_cast<double>(static_cast<float>(M_PI));

// ---------------------------------------------------------------------------------------------
// The model.

struct ModelInput {
  int girderType = pt::TBuiltUp;
  std::array<double, 5> girder{};     // typed H, B, tw, tf, or the catalogue row
  int stiffenerType = pt::LTable;
  std::array<double, 5> stiffener{};  // typed H, B, tw, tf, or the catalogue row
  int sniped = 0, method = 0, zStarOptimize = 0, webClass4 = 0;
  int manualContinuous = 0, manualSniped = 0;
  double lkc = 6000, lks = 6000, ms = 12;
  float mfContinuous = 24, mfSniped = 8;
  double Sigx1 = -100;
  float Sigx3 = -100;
  double Sigy = -30;
  float Tau = 40;
  double psd = 0.1, M1 = 0, M2 = 0;
  float V1 = 0;
  double s = 600, t = 20, l1 = 3000, l2 = 3000, Lg = 6000, Lt = 3000;
  float ng = 1;
  float fyp = 355, fyg = 355, E = 210000, gm = 1.15f;
};

struct ModelGirder {
  double H = 0, B = 0, tw = 0, tf = 0, A = 0, hw = 0, Aw = 0, zc = 0, Iy = 0, Iz = 0, webRatio = 0;
  float Af = 0, flangeRatio = 0;
};

struct ModelResult {
  ModelGirder g;
  float As = 0;
  double Is = 0;
  float Sigxs = 0;
  double sFree = 0, lMean = 0, lFree = 0, le = 0;
  double Agross = 0;
  float Ae = 0;
  double zp = 0, zt = 0, zStar = 0, zpWhole = 0;
  int ztWhole = 0;
  double Ie = 0, WepT = 0, WegT = 0, WepC = 0, WegC = 0, zpPlastic = 0;
  int classMC = 0, classMT = 0, classN = 0, flangeClass = 0;
  float VRd = 0;
  double ieff = 0;
  float lkRecommended = 0;
  double lk = 0, lkc = 0, lks = 0, ms = 0;
  float mfc = 0, mfs = 0;
  double LGto = -1;
  float fT = 0, fkp = 0, tau2 = 0;
  double fE = 0, fkg = 0, fyMix = 0, tau1 = 0, C = 0, p0 = 0;
  double c0Unbounded = 0;  // lambda bar - 0.2 before it is held between 0 and 1
  double lambdaT = -1, lambdaG = 0, lambdaP = 0, plateSlenderness = 0;  // the branches taken
  double M1SdLow = 0, M1SdHigh = 0, M2SdHigh = 0;
  float M2SdLow = 0;
  double VSd = 0, NSd = 0, NkgRd = 0, NkpRd = 0, NRd = 0, NE = 0, M1gRd = 0, M1pRd = 0, M2gRd = 0;
  float M2pRd = 0;
  double UF1g = 0, UF1p = 0, UF2p = 0;
  float UF2g = 0, UF1v = 0;
  double M1gSd = 0, M1pSd = 0, M2gSd = 0;
  float M2pSd = 0;
};

bool isFlat(int type) { return type == pt::FlatBarTable || type == pt::FlatBarBuiltUp; }
bool isClosed(int type) { return type == pt::RHS || type == pt::UProfile; }

ModelGirder modelGirder(const ModelInput& in) {
  ModelGirder g;
  const int k = in.girderType;
  const auto& d = in.girder;
  double A = 0;
  if (k == pt::HPTable) {
    const double c = d[2], r = d[3];
    g.H = d[0];
    g.tw = d[1];
    A = d[4];
    g.B = (c + g.tw) - 0.5 * r;
    g.tf = (A - g.H * g.tw) / (g.B - g.tw);
  } else if (isFlat(k)) {
    g.H = d[0];
    g.tw = d[1];
  } else {
    g.H = d[0];
    g.B = d[1];
    g.tw = d[2];
    g.tf = isClosed(k) ? d[2] : d[3];
  }
  if (isFlat(k)) g.hw = g.H;
  else if (k == pt::RHS) g.hw = g.H - 2 * g.tw;
  else g.hw = g.H - g.tf;
  g.webRatio = g.hw / g.tw;
  if (k == pt::LTable || k == pt::LBuiltUp) g.flangeRatio = static_cast<float>((g.B - g.tw) / g.tf);
  if (k == pt::TTable || k == pt::TBuiltUp) g.flangeRatio = static_cast<float>(((g.B - g.tw) / 2) / g.tf);
  if (isClosed(k)) g.flangeRatio = static_cast<float>((g.B - 2 * g.tw) / g.tw);

  if (k <= pt::TBuiltUp || k == pt::HPTable) {
    const double e = (k == pt::TTable || k == pt::TBuiltUp) ? 0 : g.B / 2 - g.tw / 2;
    g.Aw = g.tw * g.hw;
    g.Af = static_cast<float>(g.tf * g.B);
    g.A = k == pt::HPTable ? A : g.Aw + g.Af;
    g.zc = (g.B * g.tf * (g.H - g.tf / 2) + g.tw * sq(g.hw) / 2) / g.A;
    g.Iy = (g.B * cube(g.tf) + g.tw * cube(g.hw)) / 12 + g.B * g.tf * sq(g.H - g.tf / 2 - g.zc) +
           g.tw * g.hw * sq(g.hw / 2 - g.zc);
    g.Iz = g.Af * sq(g.B) / 12 + sq(e) * g.Af / (1 + g.Af / g.Aw);
  } else if (isFlat(k)) {
    g.Aw = g.tw * g.hw;
    g.A = g.Aw;
    g.zc = g.hw / 2;
    g.Iy = g.tw * cube(g.hw) / 12;
    g.Iz = g.hw * cube(g.tw) / 12;
  } else if (k == pt::RHS) {
    g.A = g.H * g.B - (g.H - 2 * g.tw) * (g.B - 2 * g.tw);
    g.zc = g.H / 2;
    g.Iy = (g.B * cube(g.H) - (g.B - 2 * g.tw) * cube(g.H - 2 * g.tw)) / 12;
  } else {
    const double b = g.B - 2 * g.tw, h = g.H - g.tw;
    g.A = g.B * g.H - b * h;
    g.zc = (g.B * g.H * (g.H / 2) - b * h * h / 2) / g.A;
    g.Iy = (g.B * cube(g.H) - b * cube(h)) / 12 + g.B * g.H * sq(g.H / 2 - g.zc) - b * h * sq(h / 2 - g.zc);
  }
  return g;
}

// The stiffener's area and its moment of inertia with the plate strip s x t.
void modelStiffener(const ModelInput& in, ModelResult& m, double& stiffenerB) {
  const int k = in.stiffenerType;
  const auto& d = in.stiffener;
  double H = d[0], B = d[1], tw = d[2];
  float tf = static_cast<float>(d[3]);
  if (k == pt::HPTable) {
    tw = d[1];
    B = (d[2] + tw) - 0.5 * d[3];
    tf = static_cast<float>((static_cast<float>(d[4]) - H * tw) / (B - tw));
  }
  if (isFlat(k)) tw = d[1];
  double es = 0, I0 = 0;
  float As = 0;
  if (isFlat(k)) {
    As = static_cast<float>(tw * H);
    es = H / 2;
    I0 = tw * cube(H) / 12;
  } else if (k == pt::RHS) {
    As = static_cast<float>(H * B - (H - 2 * tw) * (B - 2 * tw));
    es = H / 2;
    I0 = (B * cube(H) - (B - 2 * tw) * cube(H - 2 * tw)) / 12;
  } else if (k == pt::UProfile) {
    As = static_cast<float>(B * H - (B - 2 * tw) * (H - tw));
    es = (B * H * (H / 2) - (B - 2 * tw) * (H - tw) * (H - tw) / 2) / As;
    I0 = (B * cube(H) - (B - 2 * tw) * cube(H - tw)) / 12 + B * H * sq(H / 2 - es) -
         (B - 2 * tw) * (H - tw) * sq((H - tw) / 2 - es);
  } else if (k == pt::IBuiltUp) {
    As = static_cast<float>(H * B - (H - 2 * tf) * (B - tw));
    es = H / 2;
    I0 = (B * cube(H) - (B - tw) * cube(H - 2 * tf)) / 12;
  } else {
    const double hw = H - tf;
    As = static_cast<float>(tw * hw + tf * B);
    es = (B * tf * (H - tf / 2) + tw * sq(hw) / 2) / As;
    I0 = (B * cube(tf) + tw * cube(hw)) / 12 + B * tf * sq(H - tf / 2 - es) + tw * hw * sq(hw / 2 - es);
  }
  const double s = in.s, t = in.t;
  const float S = static_cast<float>(As + s * t);
  const double zs = As * (es + t / 2) / S;
  m.As = As;
  m.Is = s * cube(t) / 12 + I0 + As * sq(es + t / 2 - zs) + s * t * sq(zs);
  stiffenerB = B;
}

int firstClass(double ratio, double c1, double c2, double c3) {
  return ratio <= c1 ? 1 : ratio <= c2 ? 2 : ratio <= c3 ? 3 : 4;
}

int bendingClass(double ratio, double alpha, double psi, double eps) {
  if (alpha < 0) return 1;
  const double c1 = alpha > 0.5 ? 396 * eps / (13 * alpha - 1) : 36 * eps / alpha;
  const double c2 = alpha > 0.5 ? 456 * eps / (13 * alpha - 1) : 41.5 * eps / alpha;
  const double c3 = psi > -1 ? 126 * eps / (2 + psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
  return firstClass(ratio, c1, c2, c3);
}

double curve(double f, double lambda, double mu) {
  const double b = 1 + mu + lambda * lambda;
  return f * (b - std::sqrt(b * b - 4 * lambda * lambda)) / 2.0 / (lambda * lambda);
}

struct Interaction {
  double u1g = 0, u1p = 0, u2p = 0, u2g = 0;
  double m1g = 0, m1p = 0, m2g = 0;
  float m2p = 0;
};

// UF <- x [M := m], with the stores as wide as their fields.
template <typename U, typename M>
void take(U& uf, M& moment, double x, double value) {
  if (x > uf) {
    uf = static_cast<U>(x);
    moment = static_cast<M>(value);
  }
}

// The continuous girder's four cases (sniped = false) or the sniped girder's field cases.
// u2g is single precision in the check proper and double in the z* scan.
template <typename U2g>
void interaction(const ModelResult& m, double z, bool sniped, U2g& u2g, Interaction& r) {
  const double K = 1 - m.NSd / m.NE;
  const double N = m.NSd;
  if (!sniped) {
    if (m.M1SdHigh >= 0) {
      take(r.u1g, r.m1g, N / m.NkgRd + (m.M1SdHigh - N * z) / (m.M1gRd * K), m.M1SdHigh);
      take(r.u1p, r.m1p, N / m.NkpRd - N / m.NRd + (m.M1SdHigh - N * z) / (m.M1pRd * K), m.M1SdHigh);
    }
    if (m.M1SdLow <= 0) {
      take(r.u1g, r.m1g, N / m.NkgRd - N / m.NRd + (std::fabs(m.M1SdLow) + N * z) / (m.M1gRd * K), -m.M1SdLow);
      take(r.u1p, r.m1p, N / m.NkpRd + (std::fabs(m.M1SdLow) + N * z) / (m.M1pRd * K), -m.M1SdLow);
    }
  }
  const auto hogging = [&] {
    take(u2g, r.m2g, N / m.NkgRd + (m.M2SdHigh - N * z) / (m.M2gRd * K), m.M2SdHigh);
    take(r.u2p, r.m2p, N / m.NkpRd - N / m.NRd + (m.M2SdHigh - N * z) / (m.M2pRd * K), m.M2SdHigh);
  };
  const auto sagging = [&] {
    const double low = m.M2SdLow;
    take(u2g, r.m2g, N / m.NkgRd - N / m.NRd + (std::fabs(low) + N * z) / (m.M2gRd * K), -low);
    take(r.u2p, r.m2p, N / m.NkpRd + (std::fabs(low) + N * z) / (m.M2pRd * K), -low);
  };
  if (!sniped) {
    if (m.M2SdHigh >= 0) hogging();
    if (!(m.M2SdLow > 0)) sagging();
  } else {
    if (!(m.M2SdLow > 0)) sagging();
    if (m.M2SdHigh >= 0) {
      if (m.M2SdHigh >= N * z) {
        hogging();
      } else {
        take(u2g, r.m2g, N / m.NkgRd - N / m.NRd + (N * z - m.M2SdHigh) / (m.M2gRd * K), m.M2SdHigh);
        take(r.u2p, r.m2p, N / m.NkpRd + (N * z - m.M2SdHigh) / (m.M2pRd * K), m.M2SdHigh);
      }
    }
  }
}

ModelResult RunModel(const ModelInput& in) {
  ModelResult m;
  ModelGirder& g = m.g;
  g = modelGirder(in);
  double stiffenerB = 0;
  modelStiffener(in, m, stiffenerB);
  const double t = in.t, s = in.s;
  const float fyp = in.fyp, fyg = in.fyg, E = in.E, gm = in.gm;

  // Design stress.
  const double x1 = in.Sigx1 + (in.Sigx3 - in.Sigx1) * (0.25 * in.Lg) / in.Lg;
  const float x2 = static_cast<float>(in.Sigx1 + (in.Sigx3 - in.Sigx1) * (0.75 * in.Lg) / in.Lg);
  m.Sigxs = x1 < x2 ? static_cast<float>(x1) : x2;
  if (!(m.Sigxs < 0)) m.Sigxs = 0;

  // Effective width.
  m.sFree = in.stiffenerType >= pt::RHS ? s - stiffenerB : s;
  m.lMean = (in.l1 + in.l2) / 2;
  const bool closedGirder = in.girderType >= pt::RHS;
  m.lFree = closedGirder ? m.lMean - g.B : m.lMean;
  const double l1f = closedGirder ? in.l1 - g.B : in.l1;
  const double l2f = closedGirder ? in.l2 - g.B : in.l2;
  const double cTau = std::sqrt(1 - 3 * sq(static_cast<double>(in.Tau) / fyp));
  const auto slender = [&](double b) { return 0.525 * b / t * std::sqrt(static_cast<double>(fyp) / E); };
  const auto cx = [](double lp) { return lp > 0.673 ? (lp - 0.22) / (lp * lp) : 1.0; };
  if (in.method == 0) {
    const double lp = slender(m.sFree);
    m.plateSlenderness = lp;
    const double Cx = cx(lp);
    const double Cxs = std::sqrt(1 - sq(m.Sigxs / (Cx * fyp)));
    const auto Cy = [&](double li) {
      return m.sFree / li * Cx + 0.1 * (1 - m.sFree / li) * sq(1 + 0.276 / (lp * lp));
    };
    const double cy1 = Cy(l1f), cy2 = Cy(static_cast<float>(l2f));
    m.le = (in.l1 * Cxs * cy1 * cTau + in.l2 * Cxs * cy2 * cTau) / 2;
  } else {
    const double C0 = std::sqrt(1 - sq(static_cast<double>(m.Sigxs) / fyp));
    m.plateSlenderness = slender(l1f);
    const double Cx1 = cx(m.plateSlenderness);
    const double l2whole = std::nearbyint(l2f);  // halves to even (the default rounding mode)
    const float lp2 = static_cast<float>(slender(l2whole));
    const double Cx2 = cx(lp2);
    m.le = (in.l1 * C0 * Cx1 * cTau + in.l2 * C0 * Cx2 * cTau) / 2;
  }

  // Effective section.
  const double eps = std::sqrt(235 / static_cast<double>(fyg));
  const double le = m.le;
  m.Agross = g.A + le * t;
  m.Ae = static_cast<float>(m.Agross);
  m.zp = g.A * (g.zc + t / 2) / m.Ae;
  if (in.sniped == 1) {
    m.zStar = m.zp / 1000;
  } else {
    m.zStar = 0;
    m.zpWhole = std::floor(m.zp);
    m.ztWhole = static_cast<int>(std::floor(g.H + t / 2 - m.zp));
  }
  m.zt = g.H + t / 2 - m.zp;
  m.Ie = le * cube(t) / 12 + g.Iy + g.A * sq(g.zc + t / 2 - m.zp) + le * t * sq(m.zp);
  m.WepT = m.WepC = m.Ie / m.zp;
  m.WegT = m.WegC = m.Ie / m.zt;

  const double bp = fyp / static_cast<double>(fyg) * le;
  const double half = (g.A + bp * t) / 2;
  if (bp * t > half) m.zpPlastic = half / bp;
  else if (in.girderType <= pt::HPTable) m.zpPlastic = (half - bp * t) / g.tw + t;
  else if (in.girderType == pt::RHS)
    m.zpPlastic = bp * t + g.B * g.tw > half ? (half - bp * t) / g.B + t
                                             : (half - bp * t - g.B * g.tw) / (2 * g.tw) + t + g.tw;
  else m.zpPlastic = (half - bp * t) / (2 * g.tw) + t;

  const int webs = closedGirder ? 2 : 1;
  const double Aw = webs * g.hw * g.tw;
  double chi = 1;
  if (!isFlat(in.girderType) && !(g.webRatio < 72 * eps / 1.2)) {
    const double lw = g.webRatio / (86.4 * eps);
    chi = lw < 0.83 / 1.2 ? 1.2 : lw < 1.08 ? 0.83 / lw : 1.37 / (0.7 + lw);
  }
  m.VRd = static_cast<float>(Aw * chi * fyg / std::sqrt(3.0) / gm / 1000);

  const double c = m.zp - t / 2;
  const double a = (m.zpPlastic - t) / g.hw;
  const double r = g.webRatio;
  if (isFlat(in.girderType)) {
    double al = a <= 0 ? 0.001 : a;
    m.classMC = firstClass(r, 10 * eps / (al * std::sqrt(al)), 11 * eps / (al * std::sqrt(al)), 23 * eps * std::sqrt(23.8));
    const double alT = std::min(1 - a, 1.0);
    const double psi = -c / (g.hw - c);
    const double ks = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    m.classMT = firstClass(r, 10 * eps / alT, 11 * eps / alT, 23 * eps * std::sqrt(ks));
    m.classN = firstClass(r, 10 * eps, 11 * eps, 15 * eps);
  } else {
    m.classMC = bendingClass(r, std::min(a, 1.0), -(g.hw - c) / c, eps);
    m.classMT = bendingClass(r, std::min(1 - a, 1.0), -c / (g.hw - c), eps);
    m.classN = firstClass(r, 33 * eps, 38 * eps, 42 * eps);
  }
  const double fr = g.flangeRatio;
  switch (in.girderType) {
    case pt::LTable:
    case pt::HPTable: m.flangeClass = firstClass(fr, 10 * eps, 11 * eps, 15 * eps); break;
    case pt::RHS:
    case pt::UProfile: m.flangeClass = firstClass(fr, 33 * eps, 38 * eps, 42 * eps); break;
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp: m.flangeClass = 1; break;
    default: m.flangeClass = firstClass(fr, 9 * eps, 10 * eps, 14 * eps); break;
  }

  if (in.webClass4 == 0 && m.classN == 4) {
    // Every web of the section loses its ineffective part (both walls of an RHS or a U).
    const double lam = 0.525 * r * std::sqrt(fyg / static_cast<double>(E));
    const double rho = lam > 0.673 ? (lam - 0.22) / (lam * lam) : 1;
    m.Ae = static_cast<float>(m.Agross - webs * (1 - rho) * g.tw * g.hw);
    m.Ie = m.Ie - webs * (g.tw / 12 * cube((1 - rho) * g.hw));
  }
  if (in.webClass4 == 0 && m.classMT == 4) {
    const double hw = g.hw, tw = g.tw, H = g.H;
    const double bc = hw - c;
    const double psi = -c / bc;
    const double ks = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    const double lp = r / (28.4 * eps * std::sqrt(ks));
    const double rho = lp <= 0.673 ? 1 : (lp - 0.22) / (lp * lp);
    const double be1 = 0.4 * rho * bc, be2 = 0.6 * rho * bc;
    const double hole = (1 - rho) * bc;
    const double low = hw - bc + be2;
    double zeff = 0, ieffT = 0;
    if (!closedGirder) {
      const double B = isFlat(in.girderType) ? 0 : g.B, tf = isFlat(in.girderType) ? 0 : g.tf;
      const double aeff = m.Agross - hole * tw;
      zeff = (B * tf * (H + t / 2 - tf / 2) + hw * tw * (hw / 2 + t / 2) - hole * tw * (hw - be1 + t / 2 - hole / 2)) / aeff;
      ieffT = (B * cube(tf) + tw * cube(be1) + tw * cube(low)) / 12 + le * cube(t) / 12 + le * t * sq(zeff) +
              B * tf * sq(hw + t / 2 + tf / 2 - zeff) + be1 * tw * sq(hw + t / 2 - be1 / 2 - zeff) +
              low * tw * sq(low / 2 + t / 2 - zeff);
    } else {
      // Parts of the closed section: plate strip, far flange, the RHS's near flange, and two
      // walls, each with the hole be1 below its top (an RHS's walls start one wall above the plate).
      const double base = in.girderType == pt::RHS ? tw : 0;
      struct Part { double area, z, own; };
      std::array<Part, 7> parts{{{le * t, 0, le * cube(t) / 12},
                                 {g.B * g.tf, H + t / 2 - g.tf / 2, g.B * cube(g.tf) / 12},
                                 {in.girderType == pt::RHS ? g.B * tw : 0, t / 2 + tw / 2, g.B * cube(tw) / 12},
                                 {be1 * tw, base + hw + t / 2 - be1 / 2, tw * cube(be1) / 12},
                                 {be1 * tw, base + hw + t / 2 - be1 / 2, tw * cube(be1) / 12},
                                 {low * tw, base + t / 2 + low / 2, tw * cube(low) / 12},
                                 {low * tw, base + t / 2 + low / 2, tw * cube(low) / 12}}};
      if (in.girderType != pt::RHS) parts[2].own = 0;
      double area = 0, moment = 0;
      for (const Part& p : parts) {
        area += p.area;
        moment += p.area * p.z;
      }
      zeff = moment / area;
      for (const Part& p : parts) ieffT += p.own + p.area * sq(p.z - zeff);
    }
    m.WepT = ieffT / zeff;
    m.WegT = ieffT / static_cast<float>(H + t / 2 - zeff);
  }

  // Buckling length and strengths.
  const double l = m.lMean, Lg = in.Lg;
  m.ieff = std::sqrt(m.Ie / m.Ae);
  const double W = m.WepC < m.WegC ? m.WepC : m.WegC;
  const double pf = 12 * W * fyg / (Lg * Lg * gm * l);
  m.lkRecommended = static_cast<float>(Lg * (1 - 0.5 * std::fabs(in.psd / pf)));
  if (m.lkRecommended < 0.5 * Lg) m.lkRecommended = static_cast<float>(0.5 * Lg);
  m.lkc = in.lkc;
  m.lks = in.lks;
  m.ms = in.ms;
  m.mfc = in.mfContinuous;
  m.mfs = in.mfSniped;
  if (in.manualContinuous == 0) {
    m.lkc = m.lkRecommended;
    m.mfc = 24.0f;
    m.ms = 12;
  }
  if (in.manualSniped == 0) {
    m.lks = 0.8 * Lg;
    m.mfs = 8.0f;
  }
  m.lk = in.sniped == 0 ? m.lkc : m.lks;

  const double pi2 = kPi * kPi;
  const int k = in.girderType;
  if (isClosed(k)) {
    m.fT = fyg;
  } else {
    double fET = 0;
    if (isFlat(k)) {
      fET = (1 + 2.0 * sq(g.H / in.Lt)) * (E / 2.6) * sq(g.tw / g.H);
    } else {
      fET = pi2 * E * g.Iz / ((g.Aw / 3.0 + g.Af) * in.Lt * in.Lt);
      const double cc = (k == pt::TTable || k == pt::TBuiltUp) ? 0.55 : 1.1;
      const float AfE = g.Af * E;
      m.LGto = cc * g.B * std::sqrt(AfE / (fyg * (g.Af + g.Aw / 3)));
    }
    const double lT = std::sqrt(fyg / fET);
    m.lambdaT = lT;
    m.fT = lT > 0.6 ? static_cast<float>(curve(fyg, lT, 0.35 * (lT - 0.6))) : fyg;
  }
  m.fE = pi2 * E * sq(m.ieff) / sq(m.lk);
  const double lG = std::sqrt(m.fT / m.fE);
  m.lambdaG = lG;
  m.fkg = lG > 0.2 ? curve(m.fT, lG, (0.34 + 0.08 * m.zt / m.ieff) * (lG - 0.2)) : m.fT;
  m.fyMix = (fyp * t * le + fyg * g.A) / (g.A + t * le);
  const double lP = std::sqrt(m.fyMix / m.fE);
  m.lambdaP = lP;
  m.fkp = lP > 0.2 ? static_cast<float>(curve(m.fyMix, lP, (0.34 + 0.08 * m.zp / m.ieff) * (lP - 0.2))) : fyp;

  const float e18 = 18.0f * E;
  const double tauCrg = e18 / t / sq(m.lFree) * std::pow(t * m.Is / m.sFree, 0.75);
  const double tauCrl = tauCrg / (4.0 * sq(in.ng + 1.0));
  const double l1s = std::sqrt(0.6 * fyp / tauCrl);
  m.tau1 = l1s < 1.0 ? 0.6 * fyp : 0.6 * fyp / (l1s * l1s);
  const double l2s = std::sqrt(0.6 * fyp / tauCrg);
  m.tau2 = static_cast<float>(l2s < 1.0 ? 0.6 * fyp : 0.6 * fyp / (l2s * l2s));
  const float lBar = static_cast<float>(std::sqrt(fyp / m.fE));
  double c0 = lBar - 0.2;
  m.c0Unbounded = c0;
  if (c0 > 1.0) c0 = 1.0;
  if (c0 < 0.0) c0 = 0.0;
  const double tau = std::fabs(in.Tau);
  m.C = tau > m.tau1 ? c0 * (7 - 5 * sq(s / l)) * sq((tau - m.tau1) / m.tau2) : 0.0;
  const double stress = std::fabs(m.Sigxs) + m.C * tau;
  m.p0 = 0.4 * (t + m.As / s) * fyp / g.hw / (1 - s / Lg) / E * sq(Lg / l) * stress;
  const double pmin = 0.02 * (t + m.As / s) / l * stress;
  if (m.p0 < pmin) m.p0 = pmin;

  // Design forces, resistances and usage factors.
  const double mf = in.sniped == 0 ? m.mfc : m.mfs;
  const double Lg2 = Lg * Lg;
  const double Mqs = in.psd * l * Lg2 / m.ms / 1000000, Mp0s = m.p0 * l * Lg2 / m.ms / 1000000;
  m.M1SdLow = in.M1 - Mqs - Mp0s;
  m.M1SdHigh = in.M1 - Mqs + Mp0s;
  const float Mqf = static_cast<float>(in.psd * l * Lg2 / mf / 1000000);
  const double Mp0f = m.p0 * l * Lg2 / mf / 1000000;
  m.M2SdLow = static_cast<float>(Mqf + in.M2 - Mp0f);
  m.M2SdHigh = Mqf + in.M2 + Mp0f;
  m.VSd = std::fabs(in.psd * l * Lg / 2 / 1000 + in.V1);
  m.NSd = -in.Sigy * (l * t + g.A) / 1000;
  m.NkgRd = m.Ae * m.fkg / gm / 1000;
  m.NkpRd = static_cast<double>(m.Ae) * m.fkp / gm / 1000;
  m.NRd = ((g.A - (m.Agross - m.Ae)) * fyg + le * t * fyp) / gm / 1000;
  m.NE = pi2 * E * m.Ae / sq(m.lk / m.ieff) / 1000;
  m.M1gRd = m.WegT * m.fT / gm / 1000000;
  m.M1pRd = m.WepT * fyp / gm / 1000000;
  m.M2gRd = m.WegC * m.fT / gm / 1000000;
  m.M2pRd = static_cast<float>(m.WepC * fyp / gm / 1000000);

  Interaction base;
  float u2g = 0;
  interaction(m, m.zStar, in.sniped == 1, u2g, base);
  m.UF1g = base.u1g;
  m.UF1p = base.u1p;
  m.UF2g = u2g;
  m.UF2p = base.u2p;
  m.M1gSd = base.m1g;
  m.M1pSd = base.m1p;
  m.M2gSd = base.m2g;
  m.M2pSd = base.m2p;
  m.UF1v = static_cast<float>(m.VSd / m.VRd);

  if (in.sniped == 0 && in.zStarOptimize == 1) {
    double best = m.UF1g;
    if (m.UF1p > best) best = m.UF1p;
    if (m.UF2g > best) best = m.UF2g;
    if (m.UF2p > best) best = m.UF2p;
    const int first = -m.ztWhole, last = static_cast<int>(m.zpWhole) - 1;
    for (int i = first; i <= last; ++i) {
      const double z = i * 0.001 + 0.001;
      Interaction r;
      double ru2g = 0;
      interaction(m, z, false, ru2g, r);
      float gov = static_cast<float>(r.u1g);
      if (r.u1p > gov) gov = static_cast<float>(r.u1p);
      if (ru2g > gov) gov = static_cast<float>(ru2g);
      if (r.u2p > gov) gov = static_cast<float>(r.u2p);
      if (gov < best) {
        m.UF1g = r.u1g;
        m.M1gSd = r.m1g;
        m.UF1p = r.u1p;
        m.M1pSd = r.m1p;
        m.UF2g = static_cast<float>(ru2g);
        m.M2gSd = r.m2g;
        m.UF2p = r.u2p;
        m.M2pSd = r.m2p;
        best = gov;
        m.zStar = z;
      }
    }
  }
  return m;
}

// ---------------------------------------------------------------------------------------------
// The comparison.

::testing::AssertionResult Agrees(const char* name, double engine, double model) {
  const double scale = std::max(std::fabs(engine), std::fabs(model));
  if (engine == model || std::fabs(engine - model) <= 1e-12 * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": engine " << std::to_string(engine) << " (" << engine
                                       << ") model " << model;
}

::testing::AssertionResult Same(const char* name, float engine, float model) {
  if (engine == model) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": engine " << engine << " model " << model << " (floats differ)";
}

struct ChainCase {
  const char* name;
  ModelInput in;
};

ModelInput With(int girderType, std::array<double, 5> girder, int stiffenerType, std::array<double, 5> stiffener) {
  ModelInput in;
  in.girderType = girderType;
  in.girder = girder;
  in.stiffenerType = stiffenerType;
  in.stiffener = stiffener;
  return in;
}

class CheckChainModelTest : public test_support::GirderFixture {
 protected:
  // Puts the inputs into the case (catalogue rows as row 0 of their catalogue), selects both
  // profiles and runs the check as the window does.
  void RunEngine(const ModelInput& in) {
    GirderCase& c = record();
    const auto row = [](const std::array<double, 5>& d) {
      return stiffener::CatalogueRow{static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]),
                                     static_cast<float>(d[3]), static_cast<float>(d[4])};
    };
    session.catalogue.angles.rows = {row(in.girder), row(in.stiffener)};
    session.catalogue.tees.rows = session.catalogue.angles.rows;
    session.catalogue.flatBars.rows = session.catalogue.angles.rows;
    session.catalogue.hp.rows = session.catalogue.angles.rows;
    c.girder.catalogueRow = {};
    c.stiffener.catalogueRow = {};
    c.stiffener.catalogueRow.HP = c.stiffener.catalogueRow.L = c.stiffener.catalogueRow.T = c.stiffener.catalogueRow.F = 1;

    c.girderGrade = static_cast<std::int16_t>(session.girderGrades.rows.size() - 1);  // typed fyg
    c.fyp = in.fyp;
    c.fyg = in.fyg;
    c.E = in.E;
    c.gm = in.gm;
    c.Sniped = static_cast<std::int16_t>(in.sniped);
    c.EffectiveWidthMethod = static_cast<std::int16_t>(in.method);
    c.ZStarOptimize = static_cast<std::int16_t>(in.zStarOptimize);
    c.WebClass4 = static_cast<std::int16_t>(in.webClass4);
    c.ManualContinuous = static_cast<std::int16_t>(in.manualContinuous);
    c.ManualSniped = static_cast<std::int16_t>(in.manualSniped);
    c.lkc = in.lkc;
    c.lks = in.lks;
    c.ms = in.ms;
    c.mfContinuous = in.mfContinuous;
    c.mfSniped = in.mfSniped;
    c.Sigx1 = in.Sigx1;
    c.Sigx3 = in.Sigx3;
    c.Sigy = in.Sigy;
    c.Tau = in.Tau;
    c.psd = in.psd;
    c.M1 = in.M1;
    c.M2 = in.M2;
    c.V1 = in.V1;
    c.s = in.s;
    c.t = in.t;
    c.l1 = in.l1;
    c.l2 = in.l2;
    c.Lg = in.Lg;
    c.Lt = in.Lt;
    c.ng = in.ng;
    c.LGto = -1;

    // A flat bar is typed as H and t; the other built-up kinds as H, B, tw, tf.
    const auto& g = in.girder;
    const auto& st = in.stiffener;
    if (isFlat(in.girderType)) SelectGirder(in.girderType, g[0], c.girder.B, g[1], c.girder.tf);
    else SelectGirder(in.girderType, g[0], g[1], g[2], g[3]);
    if (isFlat(in.stiffenerType)) SelectStiffener(in.stiffenerType, st[0], c.stiffener.B, st[1], c.stiffener.tf);
    else SelectStiffener(in.stiffenerType, st[0], st[1], st[2], st[3]);
    Calculate(session);
  }

  // Which branches of the check the table reaches, so that a case edited away cannot leave one
  // untested unnoticed.
  std::map<std::string, bool> reached;

  void Note(const ModelInput& in, const ModelResult& m) {
    const bool sniped = in.sniped == 1;
    const double lever = m.NSd * m.zStar;
    reached["support case 1 (M1SdHigh >= 0)"] |= !sniped && m.M1SdHigh >= 0;
    reached["support case 2 (M1SdLow <= 0)"] |= !sniped && m.M1SdLow <= 0;
    reached["field case 3 (M2SdHigh >= 0)"] |= !sniped && m.M2SdHigh >= 0;
    reached["field case 4 (M2SdLow <= 0)"] |= !sniped && m.M2SdLow <= 0;
    reached["sniped field, moment at least NSd z"] |= sniped && m.M2SdHigh >= 0 && m.M2SdHigh >= lever;
    reached["sniped field, moment below NSd z"] |= sniped && m.M2SdHigh >= 0 && m.M2SdHigh < lever;
    reached["sniped field, negative moment"] |= sniped && m.M2SdLow <= 0;
    reached["z* moved by the scan"] |= in.zStarOptimize == 1 && !sniped && m.zStar != 0;
    reached["plate slenderness above 0.673"] |= m.plateSlenderness > 0.673;
    reached["plate slenderness at most 0.673"] |= in.method == 0 && m.plateSlenderness <= 0.673;
    reached["web in class 2 or more, plate in compression"] |= m.classMC >= 2;
    reached["class-4 web reduced"] |= in.webClass4 == 0 && (m.classN == 4 || m.classMT == 4);
    reached["class-4 web not reduced"] |= in.webClass4 == 1 && (m.classN == 4 || m.classMT == 4);
    reached["torsional slenderness above 0.6"] |= m.lambdaT > 0.6;
    reached["torsional slenderness at most 0.6"] |= m.lambdaT >= 0 && m.lambdaT <= 0.6;
    reached["girder-side column curve"] |= m.lambdaG > 0.2;
    reached["plate-side column curve"] |= m.lambdaP > 0.2;
    reached["plate side at most 0.2 (fkp = fyp)"] |= m.lambdaP <= 0.2;
    reached["shear factor C of p0"] |= m.C > 0;
    reached["shear factor with c0 between 0 and 1"] |= m.C > 0 && m.c0Unbounded > 0 && m.c0Unbounded < 1;
    reached["shear factor with c0 held at 1"] |= m.C > 0 && m.c0Unbounded > 1;
    reached["shear above tau1 with c0 held at 0"] |= std::fabs(in.Tau) > m.tau1 && m.c0Unbounded < 0;
    reached["p0 at its minimum"] |= m.p0 == 0.02 * (in.t + m.As / in.s) / m.lMean * (std::fabs(m.Sigxs) + m.C * std::fabs(in.Tau));
    reached["buckling length at half the span"] |= m.lkRecommended == static_cast<float>(0.5 * in.Lg);
    reached["shear usage factor above 0.5"] |= m.UF1v > 0.5;
    reached["typed buckling length"] |= in.manualContinuous == 1 || in.manualSniped == 1;
  }

  void Compare(const ChainCase& k) {
    SCOPED_TRACE(k.name);
    RunEngine(k.in);
    ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;
    const ModelResult m = RunModel(k.in);
    Note(k.in, m);
    const GirderCase& c = record();
    // A case named for a slender web must reach class 4, or it tests nothing of the reductions.
    if (std::string(k.name).find("class 4") != std::string::npos || std::string(k.name).find("slender") != std::string::npos) {
      EXPECT_TRUE(m.classN == 4 || m.classMT == 4) << "no class-4 web";
    }
    EXPECT_TRUE(Agrees("A", c.girder.A, m.g.A));
    EXPECT_TRUE(Agrees("zc", c.girder.zc, m.g.zc));
    EXPECT_TRUE(Agrees("Iy", c.girder.Iy, m.g.Iy));
    EXPECT_TRUE(Agrees("hw", c.girder.hw, m.g.hw));
    EXPECT_TRUE(Agrees("webRatio", c.girder.webRatio, m.g.webRatio));
    if (!isClosed(k.in.girderType)) {
      EXPECT_TRUE(Agrees("Iz", c.girder.Iz, m.g.Iz));
    }
    EXPECT_TRUE(Same("As", c.stiffener.As, m.As));
    EXPECT_TRUE(Agrees("Is", c.stiffener.Is, m.Is));
    EXPECT_TRUE(Same("Sigxs", c.Sigxs, m.Sigxs));
    EXPECT_TRUE(Agrees("sFree", c.sFree, m.sFree));
    EXPECT_TRUE(Agrees("lMean", c.lMean, m.lMean));
    EXPECT_TRUE(Agrees("lFree", c.lFree, m.lFree));
    EXPECT_TRUE(Agrees("le", c.le, m.le));
    EXPECT_TRUE(Agrees("Agross", c.Agross, m.Agross));
    EXPECT_TRUE(Same("Ae", c.Ae, m.Ae));
    EXPECT_TRUE(Agrees("zp", c.zp, m.zp));
    EXPECT_TRUE(Agrees("zt", c.zt, m.zt));
    if (k.in.sniped == 0) {
      EXPECT_TRUE(Agrees("zpWhole", c.zpWhole, m.zpWhole));
      EXPECT_EQ(c.ztWhole, m.ztWhole);
    }
    EXPECT_TRUE(Agrees("Ie", c.Ie, m.Ie));
    EXPECT_TRUE(Agrees("WepTension", c.WepTension, m.WepT));
    EXPECT_TRUE(Agrees("WegTension", c.WegTension, m.WegT));
    EXPECT_TRUE(Agrees("WepCompression", c.WepCompression, m.WepC));
    EXPECT_TRUE(Agrees("WegCompression", c.WegCompression, m.WegC));
    EXPECT_TRUE(Agrees("zpPlastic", c.zpPlastic, m.zpPlastic));
    EXPECT_EQ(c.webClassMCompression, m.classMC);
    EXPECT_EQ(c.webClassMTension, m.classMT);
    EXPECT_EQ(c.webClassN, m.classN);
    if (k.in.girderType != pt::HPTable) {  // HP shows no flange class
      EXPECT_EQ(c.flangeClass, m.flangeClass);
    }
    EXPECT_TRUE(Same("VRd", c.VRd, m.VRd));
    EXPECT_TRUE(Agrees("ieff", c.ieff, m.ieff));
    EXPECT_TRUE(Same("lkRecommended", c.lkRecommended, m.lkRecommended));
    EXPECT_TRUE(Agrees("lkc", c.lkc, m.lkc));
    EXPECT_TRUE(Agrees("lks", c.lks, m.lks));
    EXPECT_TRUE(Agrees("ms", c.ms, m.ms));
    EXPECT_TRUE(Same("mf continuous", c.mfContinuous, m.mfc));
    EXPECT_TRUE(Same("mf sniped", c.mfSniped, m.mfs));
    EXPECT_TRUE(Agrees("lk", c.lk, m.lk));
    EXPECT_TRUE(Agrees("LGto", c.LGto, m.LGto));
    EXPECT_TRUE(Same("fT", c.work.fT, m.fT));
    EXPECT_TRUE(Agrees("fE", c.work.fE, m.fE));
    EXPECT_TRUE(Agrees("fkg", c.work.fkg, m.fkg));
    EXPECT_TRUE(Agrees("fyMix", c.work.fyMix, m.fyMix));
    EXPECT_TRUE(Same("fkp", c.work.fkp, m.fkp));
    EXPECT_TRUE(Agrees("tau1", c.work.tau1, m.tau1));
    EXPECT_TRUE(Same("tau2", c.work.tau2, m.tau2));
    EXPECT_TRUE(Agrees("C", c.work.C, m.C));
    EXPECT_TRUE(Agrees("p0", c.p0, m.p0));
    EXPECT_TRUE(Agrees("M1SdLow", c.M1SdLow, m.M1SdLow));
    EXPECT_TRUE(Agrees("M1SdHigh", c.M1SdHigh, m.M1SdHigh));
    EXPECT_TRUE(Same("M2SdLow", c.M2SdLow, m.M2SdLow));
    EXPECT_TRUE(Agrees("M2SdHigh", c.M2SdHigh, m.M2SdHigh));
    EXPECT_TRUE(Agrees("VSd", c.VSd, m.VSd));
    EXPECT_TRUE(Agrees("NSd", c.NSd, m.NSd));
    EXPECT_TRUE(Agrees("NkgRd", c.NkgRd, m.NkgRd));
    EXPECT_TRUE(Agrees("NkpRd", c.NkpRd, m.NkpRd));
    EXPECT_TRUE(Agrees("NRd", c.NRd, m.NRd));
    EXPECT_TRUE(Agrees("NE", c.NE, m.NE));
    EXPECT_TRUE(Agrees("M1gRd", c.M1gRd, m.M1gRd));
    EXPECT_TRUE(Agrees("M1pRd", c.M1pRd, m.M1pRd));
    EXPECT_TRUE(Agrees("M2gRd", c.M2gRd, m.M2gRd));
    EXPECT_TRUE(Same("M2pRd", c.M2pRd, m.M2pRd));
    EXPECT_TRUE(Agrees("UF1g", c.UF1g, m.UF1g));
    EXPECT_TRUE(Agrees("UF1p", c.UF1p, m.UF1p));
    EXPECT_TRUE(Same("UF2g", c.UF2g, m.UF2g));
    EXPECT_TRUE(Agrees("UF2p", c.UF2p, m.UF2p));
    EXPECT_TRUE(Same("UF1v", c.UF1v, m.UF1v));
    EXPECT_TRUE(Agrees("M1gSd", c.M1gSd, m.M1gSd));
    EXPECT_TRUE(Agrees("M1pSd", c.M1pSd, m.M1pSd));
    EXPECT_TRUE(Agrees("M2gSd", c.M2gSd, m.M2gSd));
    EXPECT_TRUE(Same("M2pSd", c.M2pSd, m.M2pSd));
    EXPECT_TRUE(Agrees("zStar", c.zStar, m.zStar));
  }
};

const std::array<double, 5> kTBuiltUp{600, 200, 12, 20, 0};
const std::array<double, 5> kLRow{200, 90, 9, 14, 0};
const std::array<double, 5> kHPRow{200, 9, 26, 8, 2250};
const std::array<double, 5> kFlat{200, 12, 0, 0, 0};
const std::array<double, 5> kRHSStiffener{150, 100, 6, 0, 0};
const std::array<double, 5> kIStiffener{300, 150, 8, 12, 0};

std::vector<ChainCase> Cases() {
  std::vector<ChainCase> cases;
  const auto add = [&](const char* name, ModelInput in) { cases.push_back({name, in}); };

  add("start-up case: T built-up girder, L stiffener, continuous, method 1", With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow));
  {
    ModelInput in = With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow);
    in.zStarOptimize = 1;
    in.M1 = -250;
    in.M2 = 120;
    add("start-up case with z* optimised and global moments", in);
  }
  {
    ModelInput in = With(pt::LTable, {500, 150, 12, 18, 0}, pt::FlatBarTable, kFlat);
    in.sniped = 1;
    in.method = 1;
    in.Sigx1 = 50;
    in.Sigx3 = -150;
    in.M2 = 40;
    add("L table girder, flat-bar stiffener, sniped, method 2", in);
  }
  {
    ModelInput in = With(pt::HPTable, {400, 14, 55, 16, 7600}, pt::HPTable, kHPRow);
    in.Lg = 4000;
    in.Lt = 2000;
    in.zStarOptimize = 1;
    in.M1 = -60;
    add("HP girder, HP stiffener, continuous, z* optimised", in);
  }
  {
    ModelInput in = With(pt::FlatBarBuiltUp, {400, 25, 0, 0, 0}, pt::LBuiltUp, kLRow);
    in.method = 1;
    in.Sigx1 = -100;
    in.Sigx3 = 0;
    in.Lg = 3500;
    in.Lt = 1200;
    in.psd = 0.05;
    add("flat-bar girder, built-up L stiffener, continuous, method 2", in);
  }
  {
    ModelInput in = With(pt::RHS, {400, 200, 10, 0, 0}, pt::RHS, kRHSStiffener);
    in.s = 700;
    in.M1 = -100;
    in.M2 = 50;
    add("RHS girder, RHS stiffener, continuous, method 1", in);
  }
  {
    ModelInput in = With(pt::UProfile, {300, 200, 10, 0, 0}, pt::IBuiltUp, kIStiffener);
    in.sniped = 1;
    in.s = 800;
    in.Tau = 90;
    add("U girder, built-up I stiffener, sniped, large shear", in);
  }
  {
    ModelInput in = With(pt::TTable, {200, 90, 9, 14, 0}, pt::UProfile, {120, 80, 6, 0, 0});
    in.Lg = 3000;
    in.Lt = 1500;
    in.l1 = 2500;
    in.l2 = 2700;
    in.method = 1;
    add("T table girder, U stiffener, unequal spans, method 2", in);
  }
  {
    ModelInput in = With(pt::TBuiltUp, {1400, 250, 9, 20, 0}, pt::LTable, kLRow);
    in.Sigy = -10;
    in.M1 = -800;
    in.M2 = 500;
    add("slender T web in class 4, local buckling taken into account", in);
    in.webClass4 = 1;
    add("slender T web in class 4, local buckling not taken into account", in);
    in.webClass4 = 0;
    in.zStarOptimize = 1;
    add("slender T web in class 4 with z* optimised", in);
  }
  {
    ModelInput in = With(pt::LBuiltUp, {1200, 200, 8, 16, 0}, pt::TTable, {160, 100, 8, 12, 0});
    in.sniped = 1;
    in.method = 1;
    in.Sigy = -5;
    in.M2 = 300;
    add("slender L web in class 4, sniped, method 2", in);
  }
  {
    ModelInput in = With(pt::FlatBarTable, {600, 10, 0, 0, 0}, pt::FlatBarBuiltUp, kFlat);
    in.Lg = 3000;
    in.Lt = 1000;
    in.Sigy = -5;
    in.psd = 0.02;
    add("slender flat-bar girder in class 4", in);
  }
  {
    ModelInput in = With(pt::UProfile, {1200, 400, 10, 0, 0}, pt::LTable, kLRow);
    in.Sigy = -10;
    in.M1 = -1500;
    in.M2 = 900;
    add("slender U girder in class 4: both walls reduced", in);
    in.webClass4 = 1;
    add("slender U girder in class 4, local buckling not taken into account", in);
  }
  {
    ModelInput in = With(pt::RHS, {1000, 300, 8, 0, 0}, pt::FlatBarTable, kFlat);
    in.Sigy = -10;
    in.M1 = -1000;
    in.M2 = 600;
    in.zStarOptimize = 1;
    add("slender RHS girder in class 4 with z* optimised: both walls reduced", in);
  }
  {
    ModelInput in = With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow);
    in.manualContinuous = 1;
    in.lkc = 5000;
    in.ms = 10;
    in.mfContinuous = 20;
    in.Sigy = 20;  // tension
    in.M1 = 80;
    add("typed buckling length and moment factors, tensile axial force", in);
  }
  {
    ModelInput in = With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow);
    in.sniped = 1;
    in.manualSniped = 1;
    in.lks = 4500;
    in.mfSniped = 10;
    in.Sigy = -80;
    in.M2 = -30;
    add("sniped girder with typed values and a strong axial force", in);
  }
  {
    ModelInput in = With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow);
    in.psd = 0.005;
    in.M1 = 300;
    in.M2 = -200;
    add("sagging support and hogging field moments", in);
    in.zStarOptimize = 1;
    add("sagging support and hogging field moments, z* optimised", in);
    in.zStarOptimize = 0;
    in.sniped = 1;
    in.psd = 0.002;
    in.M2 = -60;
    add("sniped girder with a field moment below NSd z*", in);
    in.M2 = -250;
    add("sniped girder with a negative field moment", in);
  }
  {
    ModelInput in = With(pt::LTable, {500, 150, 12, 18, 0}, pt::FlatBarTable, kFlat);
    in.t = 12;
    in.Tau = 150;
    in.Lg = 8000;
    in.Lt = 2000;
    in.psd = 0.6;
    add("large shear on a thin plate and a pressure that halves lk", in);
  }
  {
    ModelInput in = With(pt::TBuiltUp, {1400, 250, 9, 20, 0}, pt::FlatBarTable, kFlat);
    in.t = 6;
    in.l1 = in.l2 = 900;
    in.s = 300;
    in.Sigy = -10;
    in.M1 = -800;
    add("slender web on a thin narrow plate", in);
    in.sniped = 1;
    in.method = 1;
    add("slender web on a thin narrow plate, sniped, method 2", in);
  }
  {
    // Shear above tau1 on a long, light girder (lambda bar above 1.2) and on a short, heavy one
    // (lambda bar below 0.2): the factor c0 of C is held at 1 and at 0.
    ModelInput in = With(pt::TBuiltUp, {300, 100, 8, 10, 0}, pt::FlatBarTable, kFlat);
    in.t = 10;
    in.Tau = 100;
    in.Lg = 16000;
    in.Lt = 1000;
    in.psd = 0;
    in.Sigy = -2;
    add("long light girder under shear: c0 held at 1", in);
    in = With(pt::TBuiltUp, {1200, 300, 20, 30, 0}, pt::FlatBarTable, kFlat);
    in.t = 10;
    in.Tau = 150;
    in.Lg = 2500;
    in.Lt = 1000;
    in.l1 = in.l2 = 4000;
    add("short heavy girder under shear: c0 held at 0", in);
  }
  return cases;
}

TEST_F(CheckChainModelTest, EngineAgreesWithTheModelOverTheTableOfCases) {
  for (const ChainCase& k : Cases()) Compare(k);
  for (const auto& [branch, hit] : reached) EXPECT_TRUE(hit) << "no case reaches: " << branch;
}

// The model itself reproduces the worked examples of the check.
TEST(CheckChainModel, ReproducesTheWorkedExamples) {
  using test_support::Near;
  {  // L row 200x90x9x14
    const ModelGirder g = modelGirder(With(pt::LTable, kLRow, pt::LTable, kLRow));
    EXPECT_TRUE(Near(g.A, 2934, 1e-6));
    EXPECT_TRUE(Near(g.zc, 135.94, 1e-4));
    EXPECT_TRUE(Near(g.Iy, 1.2036e7, 1e-4));
    EXPECT_TRUE(Near(g.Iz, 2.0297e6, 1e-4));
    EXPECT_TRUE(Near(g.flangeRatio, 5.79, 1e-3));
  }
  {  // the same as a T row: no flange offset
    const ModelGirder g = modelGirder(With(pt::TTable, kLRow, pt::LTable, kLRow));
    EXPECT_TRUE(Near(g.Iz, 8.505e5, 1e-4));
    EXPECT_TRUE(Near(g.flangeRatio, 2.89, 1e-3));
  }
  {  // flat bar 200x12 and RHS 300x200x10
    const ModelGirder f = modelGirder(With(pt::FlatBarTable, kFlat, pt::LTable, kLRow));
    EXPECT_EQ(f.Iy, 8.0e6);
    EXPECT_EQ(f.Iz, 2.88e4);
    const ModelGirder r = modelGirder(With(pt::RHS, {300, 200, 10, 0, 0}, pt::LTable, kLRow));
    EXPECT_EQ(r.A, 9600);
    EXPECT_EQ(r.hw, 280);
    EXPECT_TRUE(Near(r.Iy, 1.2072e8, 1e-4));
    EXPECT_EQ(r.flangeRatio, 18);
  }
  {  // U 300x200x10
    const ModelGirder g = modelGirder(With(pt::UProfile, {300, 200, 10, 0, 0}, pt::LTable, kLRow));
    EXPECT_EQ(g.A, 7800);
    EXPECT_TRUE(Near(g.zc, 183.46, 1e-4));
    EXPECT_TRUE(Near(g.Iy, 7.4127e7, 1e-4));
  }
  {  // HP row 200x9, c 26, r 8, A 2250
    const ModelGirder g = modelGirder(With(pt::HPTable, kHPRow, pt::LTable, kLRow));
    EXPECT_EQ(g.B, 31);
    EXPECT_TRUE(Near(g.tf, 20.45, 1e-3));
  }
  {  // stiffeners with s = 600, t = 20
    ModelResult m;
    double B = 0;
    modelStiffener(With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow), m, B);
    EXPECT_TRUE(Near(m.Is, 6.2652e7, 1e-4));
    modelStiffener(With(pt::TBuiltUp, kTBuiltUp, pt::FlatBarTable, kFlat), m, B);
    EXPECT_EQ(m.As, 2400);
    EXPECT_TRUE(Near(m.Is, 3.2600e7, 1e-4));
    modelStiffener(With(pt::TBuiltUp, kTBuiltUp, pt::IBuiltUp, kIStiffener), m, B);
    EXPECT_EQ(m.As, 5808);
    EXPECT_TRUE(Near(m.Is, 1.8930e8, 1e-4));
    modelStiffener(With(pt::TBuiltUp, kTBuiltUp, pt::RHS, kRHSStiffener), m, B);
    EXPECT_EQ(m.As, 2856);
    EXPECT_TRUE(Near(m.Is, 2.5920e7, 1e-4));
  }
  {  // design stresses
    const auto sigxs = [](double x1, float x3) {
      ModelInput in = With(pt::TBuiltUp, kTBuiltUp, pt::LTable, kLRow);
      in.Sigx1 = x1;
      in.Sigx3 = x3;
      return RunModel(in).Sigxs;
    };
    EXPECT_EQ(sigxs(-100, -100), -100);
    EXPECT_EQ(sigxs(-100, 0), -75);
    EXPECT_EQ(sigxs(50, -150), -100);
    EXPECT_EQ(sigxs(20, 20), 0);
  }
}

}  // namespace
}  // namespace girder
