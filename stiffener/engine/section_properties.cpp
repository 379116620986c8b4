#include "stiffener/engine/section_properties.h"

#include <cfloat>
#include <limits>

#include "platform/core/number_format.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/profile_type.h"

namespace stiffener {

namespace {

using platform::formatPattern;
namespace pt = profile_type;

double cube(double x) { return x * x * x; }
double square(double x) { return x * x; }

// A value stored in a single-precision field; one beyond its range becomes an infinity, as the
// hardware gives, without relying on an out-of-range conversion.
float single(double value) {
  if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// One flange on top of a web standing on the plate (L, T, HP): e is the horizontal distance of
// the flange's centroid from the web centre line.
void oneFlangeProperties(StiffenerCase& c, float e) {
  c.Aw = c.tw * c.hw;
  c.Af = single(c.tf * c.B);
  c.A = c.Aw + c.Af;
  c.ez = (c.B * c.tf * (c.H - c.tf / 2) + c.hw * c.hw / 2 * c.tw) / c.A;
  c.Iy = (c.B * cube(c.tf) + c.tw * cube(c.hw)) / 12 + c.B * c.tf * square(c.H - c.tf / 2 - c.ez) +
         c.hw * c.tw * square(c.hw / 2 - c.ez);
  c.Iz = c.Af * square(c.B) / 12 + square(e) * c.Af / (1 + c.Af / c.Aw);
}

void flatBarProperties(StiffenerCase& c) {
  c.Aw = c.tw * c.hw;
  c.Af = 0;
  c.A = c.Aw;
  c.ez = c.hw / 2;
  c.Iy = c.tw * cube(c.hw) / 12;
  c.Iz = c.hw * cube(c.tw) / 12;
}

void rhsProperties(StiffenerCase& c) {
  const double innerH = c.H - 2 * c.tw, innerB = c.B - 2 * c.tw;
  c.A = c.H * c.B - innerH * innerB;
  c.ez = c.H / 2;
  c.Iy = (c.B * cube(c.H) - innerB * cube(innerH)) / 12;
}

// Open towards the plate: the outer rectangle less the inner one at the plate side.
void uProfileProperties(StiffenerCase& c) {
  const double outer = c.B * c.H;
  const double innerH = c.H - c.tw, innerB = c.B - 2 * c.tw;
  const double inner = innerB * innerH;
  c.A = outer - inner;
  c.ez = (outer * c.H / 2 - inner * innerH / 2) / c.A;
  c.Iy = (c.B * cube(c.H) - innerB * cube(innerH)) / 12 + outer * square(c.H / 2 - c.ez) -
         inner * square(innerH / 2 - c.ez);
}

// Two equal flanges, one on the plate and one on top.
void iProfileProperties(StiffenerCase& c) {
  c.Aw = c.hw * c.tw;
  c.Af = single(c.B * c.tf);
  c.A = 2 * c.Af + c.Aw;
  c.ez = (c.B * c.tf * (c.H - c.tf / 2) + c.B * square(c.tf) / 2 + c.hw * c.tw * (c.hw / 2 + c.tf)) / c.A;
  c.Iy = (2 * c.B * cube(c.tf) + c.tw * cube(c.hw)) / 12 + c.B * c.tf * square(c.H - c.tf / 2 - c.ez) +
         c.hw * c.tw * square(c.hw / 2 + c.tf - c.ez) + c.B * c.tf * square(c.tf / 2 - c.ez);
  c.Iz = c.Af * square(c.B) / 12;
}

float thickerOfWebAndFlange(const StiffenerCase& c) {
  return single(c.tf < c.tw ? c.tw : c.tf);
}

}  // namespace

std::string StiffenerDesignation(const StiffenerCase& c, int profileType, char sep) {
  const std::string H = formatPattern(c.H, "00", sep);
  const std::string B = formatPattern(c.B, "00", sep);
  const std::string tw = formatPattern(c.tw, "0.0", sep);
  const std::string webAndFlange = H + "x" + B + "x" + tw + "x" + formatPattern(c.tf, "#0.0", sep);
  switch (profileType) {
    case pt::LTable: return "L " + webAndFlange;
    case pt::LBuiltUp: return "Built-up: L " + webAndFlange;
    case pt::TTable: return "T " + webAndFlange;
    case pt::TBuiltUp: return "Built-up: T " + webAndFlange;
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp: return "Fb " + H + "x" + tw;
    case pt::HPTable: return "HP " + H + "x" + tw;
    case pt::RHS: return "RHS " + H + "x" + B + "x" + tw;
    case pt::UProfile: return "U " + H + "x" + B + "x" + tw;
    case pt::IBuiltUp: return "I " + H + "x" + B + "x" + tw + "x" + formatPattern(c.tf, "0.0", sep);
    default: return {};
  }
}

void SelectStiffenerProfile(StiffenerSession& session, int profileType) {
  StiffenerCase& c = session.record;
  bool known = true;
  switch (profileType) {
    case pt::LTable:
    case pt::LBuiltUp:
    case pt::TTable:
    case pt::TBuiltUp: {
      const bool angle = profileType == pt::LTable || profileType == pt::LBuiltUp;
      c.tGoverning = thickerOfWebAndFlange(c);
      c.hw = c.H - c.tf;
      c.hwtw = c.hw / c.tw;
      c.btf = single(angle ? (c.B - c.tw) / c.tf : (c.B - c.tw) / 2 / c.tf);
      const float e = angle ? single(c.B / 2 - c.tw / 2) : 0.0f;
      oneFlangeProperties(c, e);
      break;
    }
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp:
      c.tGoverning = single(c.tw);
      c.hw = c.H;
      c.hwtw = c.hw / c.tw;
      flatBarProperties(c);
      break;
    case pt::HPTable: {
      c.tGoverning = single(c.tw);
      c.B = c.c + c.tw - 0.5 * c.r;
      // The bulb's area beyond the web, spread over the outstand B - tw, is the equivalent flange.
      c.tf = c.B - c.tw > 0 ? (c.A - c.H * c.tw) / (c.B - c.tw) : std::numeric_limits<double>::quiet_NaN();
      c.hw = c.H - c.tf;
      c.hwtw = c.hw / c.tw;
      c.btf = single((c.B - c.tw) / c.tf);
      oneFlangeProperties(c, single(c.B / 2 - c.tw / 2));
      break;
    }
    case pt::RHS:
      c.tGoverning = single(c.tw);
      c.tf = c.tw;
      c.hw = c.H - 2 * c.tw;
      c.hwtw = c.hw / c.tw;
      c.btf = single((c.B - 2 * c.tw) / c.tw);
      rhsProperties(c);
      break;
    case pt::UProfile:
      c.tGoverning = single(c.tw);
      c.tf = c.tw;
      c.hw = c.H - c.tf;
      c.hwtw = c.hw / c.tw;
      c.btf = single((c.B - 2 * c.tw) / c.tw);
      uProfileProperties(c);
      break;
    case pt::IBuiltUp:
      c.tGoverning = single(c.tf);
      c.hw = c.H - 2 * c.tf;
      c.hwtw = c.hw / c.tw;
      c.btf = single((c.B - c.tw) / 2 / c.tf);
      iProfileProperties(c);
      break;
    default:
      known = false;
  }
  if (known) {
    c.g = c.A * kSteelDensity / 1e6;
    if (session.mainForm) session.mainForm->setText("stiffprof", StiffenerDesignation(c, profileType, session.decimalSeparator()));
  }
  ApplyStiffenerGrade(session, c.stiffenerGrade);
}

}  // namespace stiffener
