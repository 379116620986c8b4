#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/number_parse.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

namespace {

enum class SectionGroup { OpenWithFlange, FlatBar, Rhs, U, I };

SectionGroup GroupOf(std::int16_t profileType) {
  switch (profileType) {
    case 0: case 1: case 2: case 3: case 6: return SectionGroup::OpenWithFlange;
    case 4: case 5: return SectionGroup::FlatBar;
    case 7: return SectionGroup::Rhs;
    case 8: return SectionGroup::U;
    case 9: return SectionGroup::I;
  }
  throw std::invalid_argument("the profile type " + std::to_string(profileType) + " is unknown");
}

struct PlasticSection {
  double zpPl;  // from the outer face of the plate
  double Wp;
};

// Plastic neutral axis and modulus of the stiffener with its plate converted to the stiffener's
// yield strength (width bp). The plate lies at 0..t, the stiffener at t..t+H.
PlasticSection ComputePlasticSection(const StiffenerCase& c, SectionGroup group, double bp) {
  const double t = c.t, H = c.H, B = c.B, tw = c.tw, tf = c.tf;
  const double plateArea = bp * t;
  const double half = (c.A + plateArea) / 2;

  if (plateArea > half) {
    // Neutral axis in the plate: every stiffener part lies above it.
    const double z = half / bp;
    double wp = (bp / 2) * (z * z + (t - z) * (t - z));
    auto part = [&](double area, double centroid) { wp += area * (centroid - z); };
    switch (group) {
      case SectionGroup::OpenWithFlange:
        part(H * tw, t + H / 2);
        part((B - tw) * tf, t + H - tf / 2);
        break;
      case SectionGroup::FlatBar:
        part(H * tw, t + H / 2);
        break;
      case SectionGroup::Rhs:
        part(B * tw, t + tw / 2);
        part(2 * tw * (H - 2 * tw), t + H / 2);
        part(B * tw, t + H - tw / 2);
        break;
      case SectionGroup::U:
        part(2 * tw * (H - tw), t + (H - tw) / 2);
        part(B * tw, t + H - tw / 2);
        break;
      case SectionGroup::I:
        part(B * tf, t + tf / 2);
        part((H - 2 * tf) * tw, t + H / 2);
        part(B * tf, t + H - tf / 2);
        break;
    }
    return {z, wp};
  }

  // Neutral axis in the stiffener: the whole plate lies below it.
  const double plate = plateArea;
  auto sq = [](double x) { return x * x; };
  double z = 0;
  double wp = 0;
  switch (group) {
    case SectionGroup::OpenWithFlange:
      z = (half - plate) / tw + t;
      wp = plate * (z - t / 2) + tw * sq(z - t) / 2 + tw * sq(H + t - z) / 2 + (B - tw) * tf * (H + t - z - tf / 2);
      break;
    case SectionGroup::FlatBar:
      z = (half - plate) / tw + t;
      wp = plate * (z - t / 2) + tw * sq(z - t) / 2 + tw * sq(H + t - z) / 2;
      break;
    case SectionGroup::Rhs:
      if (plate + B * tw > half) {  // in the bottom wall
        z = (half - plate) / B + t;
        wp = plate * (z - t / 2) + B * sq(z - t) / 2 + B * sq(t + tw - z) / 2 +
             2 * tw * (H - 2 * tw) * (H / 2 + t - z) + B * tw * (H + t - tw / 2 - z);
      } else {  // in the webs
        z = (half - plate - B * tw) / (2 * tw) + t + tw;
        wp = plate * (z - t / 2) + B * tw * (z - t - tw / 2) + 2 * tw * sq(z - t - tw) / 2 +
             2 * tw * sq(H + t - tw - z) / 2 + B * tw * (H + t - tw / 2 - z);
      }
      break;
    case SectionGroup::U:
      z = (half - plate) / (2 * tw) + t;
      wp = plate * (z - t / 2) + 2 * tw * sq(z - t) / 2 + 2 * tw * sq(H + t - tw - z) / 2 +
           B * tw * (H + t - tw / 2 - z);
      break;
    case SectionGroup::I:
      if (plate + B * tf > half) {  // in the bottom flange
        z = (half - plate) / B + t;
        wp = plate * (z - t / 2) + B * sq(z - t) / 2 + B * sq(t + tf - z) / 2 +
             tw * (H - 2 * tf) * (H / 2 + t - z) + B * tf * (H + t - tf / 2 - z);
      } else {  // in the web
        z = (half - plate - B * tf) / tw + t + tf;
        wp = plate * (z - t / 2) + B * tf * (z - t - tf / 2) + tw * sq(z - t - tf) / 2 +
             tw * sq(H + t - tf - z) / 2 + B * tf * (H + t - tf / 2 - z);
      }
      break;
  }
  return {z, wp};
}

// Web in bending (internal part, Eurocode 3 table 5.3.1), for alpha the compressed share of the
// web and psi the stress ratio. psi is held in single precision; the limits are worked in double
// from it, so a slenderness on a limit stays in the lower class.
int BentWebClass(double hwtw, double eps, double alpha, double psi) {
  if (alpha < 0) return 1;
  if (alpha > 0.5) {
    if (hwtw <= 396 * eps / (13 * alpha - 1)) return 1;
    if (hwtw <= 456 * eps / (13 * alpha - 1)) return 2;
  } else {
    if (hwtw <= 36 * eps / alpha) return 1;
    if (hwtw <= 41.5 * eps / alpha) return 2;
  }
  if (psi > -1) return hwtw <= 126 * eps / (2 + psi) ? 3 : 4;
  return hwtw <= 62 * eps * (1 - psi) * std::sqrt(-psi) ? 3 : 4;
}

// Classes 1 to 3 up to the three limits, class 4 above.
int ClassByLimits(double ratio, double limit1, double limit2, double limit3) {
  if (ratio <= limit1) return 1;
  if (ratio <= limit2) return 2;
  if (ratio <= limit3) return 3;
  return 4;
}

std::int16_t FlangeClassOf(const StiffenerCase& c, double eps) {
  const double btf = c.btf;
  switch (c.ProfileType) {
    case 0: case 6: return ClassByLimits(btf, 10 * eps, 11 * eps, 15 * eps);
    case 1: case 2: case 3: case 9: return ClassByLimits(btf, 9 * eps, 10 * eps, 14 * eps);
    case 7: case 8: return ClassByLimits(btf, 33 * eps, 38 * eps, 42 * eps);
    default: return 1;  // flat bars have no flange
  }
}

}  // namespace

void ComputeEffectiveSection(StiffenerSession& session) {
  auto& c = session.record;
  auto& w = c.work;
  const SectionGroup group = GroupOf(c.ProfileType);
  const double t = c.t;
  const double se = c.se;
  const double fys = c.fys;
  const double eps = std::sqrt(235 / fys);

  // Elastic section, z from the plate mid-plane.
  c.Ae = c.A + se * t;
  c.zp = c.A * (c.ez + t / 2) / c.Ae;
  if (c.Sniped == 0) {
    c.zStar = 0;
    c.work.zRangePlate = std::floor(c.zp);
    c.work.zRangeStiff = platform::toInt16Floor(
        c.H + t / 2 - c.zp, {"the distance zt of the z* range", "mm", session.decimalSeparator()});
  } else {
    c.zStar = c.zp / 1000;  // the scan range keeps the values of the last continuous run
  }
  w.zt = c.H + t / 2 - c.zp;
  const double lever = c.ez + t / 2 - c.zp;
  c.Ie = se * t * t * t / 12 + c.Iy + c.A * lever * lever + se * t * c.zp * c.zp;
  w.iEff = std::sqrt(c.Ie / c.Ae);
  c.Wep = c.Ie / c.zp;
  c.Wes = c.Ie / w.zt;

  // Plastic section with the plate converted to the stiffener's yield strength.
  const double bp = (static_cast<double>(c.fyp) / fys) * se;
  const PlasticSection plastic = ComputePlasticSection(c, group, bp);
  c.zpPl = plastic.zpPl;
  c.Wp = static_cast<float>(plastic.Wp);
  c.MplRd = static_cast<double>(c.Wp) * fys / c.gm / 1000000;

  const double hw = c.hw;
  const double hwtw = c.hwtw;
  const double d = c.zp - t / 2;
  const bool flatBar = group == SectionGroup::FlatBar;

  // Web, moment with the plate in compression.
  {
    double alpha = (c.zpPl - t) / hw;
    if (flatBar) {
      if (alpha <= 0) alpha = 0.001;
      const double root = alpha * std::sqrt(alpha);
      c.WebClassPlateCompression = ClassByLimits(hwtw, 10 * eps / root, 11 * eps / root, 23 * eps * std::sqrt(23.8));
    } else {
      if (alpha > 1) alpha = 1;
      const float psi = static_cast<float>(-(hw - d) / d);
      c.WebClassPlateCompression = BentWebClass(hwtw, eps, alpha, psi);
    }
  }

  // Web, moment with the plate in tension.
  {
    double alpha = (hw - (c.zpPl - t)) / hw;
    if (alpha > 1) alpha = 1;
    const float psi = static_cast<float>(-d / (hw - d));
    if (flatBar) {
      const double kSigma = 0.57 - 0.21 * psi + 0.07 * static_cast<double>(psi) * psi;
      c.WebClassPlateTension = ClassByLimits(hwtw, 10 * eps / alpha, 11 * eps / alpha, 23 * eps * std::sqrt(kSigma));
    } else {
      c.WebClassPlateTension = BentWebClass(hwtw, eps, alpha, psi);
    }
  }

  // Web, axial force.
  c.WebClassAxial = flatBar ? ClassByLimits(hwtw, 10 * eps, 11 * eps, 15 * eps)
                            : ClassByLimits(hwtw, 33 * eps, 38 * eps, 42 * eps);

  c.FlangeClass = FlangeClassOf(c, eps);
}

}  // namespace stiffener
