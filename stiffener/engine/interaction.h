#pragma once
// The four interaction formulas of the stiffener check (axial force with moment), shared by the
// usage factors and the z* scan. n = NSd * z* is the moment of the eccentric axial force.

#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

struct Interaction {
  double NSd, NksRd, NkpRd, NRd, MsRd, MpRd;
  double a;  // amplification: 1 - NSd / NE

  static Interaction Of(const StiffenerCase& c) {
    return {c.NSd, c.NksRd, c.NkpRd, c.NRd, c.MsRd, c.MpRd, 1 - c.NSd / static_cast<double>(c.work.NE)};
  }

  // Stiffener side, moment and eccentricity moment opposed / added; plate side likewise.
  double StiffMinus(double M, double n) const { return NSd / NksRd + (M - n) / (MsRd * a); }
  double StiffPlus(double M, double n) const { return NSd / NksRd - NSd / NRd + (M + n) / (MsRd * a); }
  double PlateMinus(double M, double n) const { return NSd / NkpRd - NSd / NRd + (M - n) / (MpRd * a); }
  double PlatePlus(double M, double n) const { return NSd / NkpRd + (M + n) / (MpRd * a); }
};

}  // namespace stiffener
