#include <cmath>
#include <string>

#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_session.h"
#include "girder/engine/interaction.h"
#include "platform/core/number_format.h"

namespace girder {

namespace {

void resetFactors(GirderCase& c) {
  c.UF1g = c.UF1p = c.UF2p = 0;
  c.UF2g = c.UF1v = 0.0f;
  c.M1gSd = c.M1pSd = c.M2gSd = 0;
  c.M2pSd = 0.0f;
}

// Support and field moments from the lateral pressure, with the p0 moment taken off and added.
void designMoments(GirderCase& c) {
  const double l = c.lMean, Lg2 = Square(c.Lg);
  const double mf = c.Sniped == 0 ? c.mfContinuous : c.mfSniped;
  const double supportQ = Divide(c.psd * l * Lg2, c.ms, "the support moment (moment factor ms = 0)") / 1000000;
  const double supportP0 = c.p0 * l * Lg2 / c.ms / 1000000;
  c.M1SdLow = c.M1 - supportQ - supportP0;
  c.M1SdHigh = c.M1 - supportQ + supportP0;
  const float fieldQ = Single(Divide(c.psd * l * Lg2, mf, "the field moment (moment factor mf = 0)") / 1000000,
                              "the field moment");
  const double fieldP0 = c.p0 * l * Lg2 / mf / 1000000;
  c.M2SdLow = Single(fieldQ + c.M2 - fieldP0, "the field moment M2Sd");
  c.M2SdHigh = fieldQ + c.M2 + fieldP0;
}

void resistances(GirderCase& c) {
  const GirderWork& w = c.work;
  const double gm = c.gm, A = c.girder.A;
  if (gm == 0) throw CalculationFailure("division by zero in the resistances (material factor gm = 0)");
  c.NkgRd = c.Ae * w.fkg / gm / 1000;
  c.NkpRd = static_cast<double>(c.Ae) * w.fkp / gm / 1000;  // in double precision, not float times float
  c.NRd = ((A - (c.Agross - c.Ae)) * c.fyg + c.le * c.t * c.fyp) / gm / 1000;
  c.NE = Square(kPiSingle) * c.E * c.Ae / Square(Divide(c.lk, c.ieff, "the Euler force (ieff = 0)")) / 1000;
  c.M1gRd = c.WegTension * w.fT / gm / 1000000;
  c.M1pRd = c.WepTension * c.fyp / gm / 1000000;
  c.M2gRd = c.WegCompression * w.fT / gm / 1000000;
  c.M2pRd = Single(c.WepCompression * c.fyp / gm / 1000000, "the moment resistance M2pRd");
}

// Every divisor of the interaction formulas must be a finite, non-zero number.
void checkDivisors(const GirderCase& c) {
  const struct {
    double value;
    const char* name;
  } divisors[] = {{c.NkgRd, "NkgRd"}, {c.NkpRd, "NkpRd"}, {c.NRd, "NRd"}, {c.NE, "the Euler force NE"},
                  {c.M1gRd, "M1gRd"}, {c.M1pRd, "M1pRd"}, {c.M2gRd, "M2gRd"}, {c.M2pRd, "M2pRd"}};
  for (const auto& d : divisors) {
    if (!std::isfinite(d.value)) throw CalculationFailure(std::string("the resistance ") + d.name + " has no finite value");
    if (d.value == 0) throw CalculationFailure(std::string("division by zero in the usage factors (") + d.name + " = 0)");
  }
}

// An axial force at or above the Euler force leaves no amplification: the girder buckles. The
// interaction factors that the girder's kind assesses fail; the other results stand.
void markEulerFailure(GirderCase& c) {
  constexpr double inf = HUGE_VAL;
  constexpr double nan = NAN;
  c.work.eulerForceReached = true;
  if (c.Sniped == 0) {
    c.UF1g = c.UF1p = inf;
    c.M1gSd = c.M1pSd = nan;
  }
  if (c.Sniped == 0 || c.Sniped == 1) {
    c.UF2g = HUGE_VALF;
    c.UF2p = inf;
    c.M2gSd = nan;
    c.M2pSd = NAN;
  }
}

void takeInteraction(GirderCase& c, const InteractionResult& r) {
  c.UF1g = r.uf1g;
  c.UF1p = r.uf1p;
  c.UF2g = StoreSingle(r.uf2g);  // already single precision: the check proper compares it so
  c.UF2p = r.uf2p;
  c.M1gSd = r.m1g;
  c.M1pSd = r.m1p;
  c.M2gSd = r.m2g;
  c.M2pSd = r.m2p;
}

}  // namespace

void ComputeUsageFactors(GirderSession& session) {
  GirderCase& c = session.record;
  resetFactors(c);
  c.work.eulerForceReached = false;
  ComputeBucklingStrengths(session);
  designMoments(c);
  c.VSd = std::fabs(c.psd * c.lMean * c.Lg / 2 / 1000 + c.V1);
  c.NSd = -c.Sigy * (c.lMean * c.t + c.girder.A) / 1000;
  resistances(c);
  checkDivisors(c);
  if (c.NSd >= c.NE) {
    markEulerFailure(c);
  } else if (c.Sniped == 0) {
    takeInteraction(c, ContinuousInteraction(c, c.zStar));
  } else if (c.Sniped == 1) {
    takeInteraction(c, SnipedInteraction(c, c.zStar));
  }
  c.UF1v = Single(Divide(c.VSd, c.VRd, "the shear usage factor (VRd = 0)"), "the shear usage factor UF1v");
}

}  // namespace girder
