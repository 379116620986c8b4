#include "girder/engine/interaction.h"

#include <cmath>

#include "girder/engine/checked_math.h"
#include "girder/engine/girder_case.h"

namespace girder {

namespace {

void store(double& field, double value) { field = value; }
void store(float& field, double value) { field = StoreSingle(value); }

// UF ← x [M := m]: replaces both only when x is strictly greater than the current factor.
template <typename Factor, typename Moment>
void raise(Factor& uf, Moment& moment, double candidate, double designMoment) {
  if (candidate > uf) {
    store(uf, candidate);
    store(moment, designMoment);
  }
}

// The same for the field factor on the girder side, held as wide as the caller compares it.
void raiseFieldGirder(InteractionResult& r, double candidate, double designMoment) {
  if (candidate > r.uf2g) {
    r.uf2g = r.uf2gSingle ? static_cast<double>(StoreSingle(candidate)) : candidate;
    store(r.m2g, designMoment);
  }
}

// The terms every formula shares, formed once.
struct Terms {
  double nsd, kg, kp, n, k;
  double m1gRd, m1pRd, m2gRd, m2pRd;
  explicit Terms(const GirderCase& c)
      : nsd(c.NSd),
        kg(c.NSd / c.NkgRd),
        kp(c.NSd / c.NkpRd),
        n(c.NSd / c.NRd),
        k(1 - c.NSd / c.NE),
        m1gRd(c.M1gRd),
        m1pRd(c.M1pRd),
        m2gRd(c.M2gRd),
        m2pRd(c.M2pRd) {}
};

// Case 3 of the continuous girder: the field moment with p0 added, when it is not negative.
void fieldHogging(const GirderCase& c, const Terms& x, double z, InteractionResult& r) {
  const double m = c.M2SdHigh;
  raiseFieldGirder(r, x.kg + (m - x.nsd * z) / (x.m2gRd * x.k), m);
  raise(r.uf2p, r.m2p, x.kp - x.n + (m - x.nsd * z) / (x.m2pRd * x.k), m);
}

// Case 4: the field moment with p0 taken off, when it is not positive.
void fieldSagging(const GirderCase& c, const Terms& x, double z, InteractionResult& r) {
  const double m = c.M2SdLow;
  raiseFieldGirder(r, x.kg - x.n + (std::fabs(m) + x.nsd * z) / (x.m2gRd * x.k), -m);
  raise(r.uf2p, r.m2p, x.kp + (std::fabs(m) + x.nsd * z) / (x.m2pRd * x.k), -m);
}

}  // namespace

InteractionResult ContinuousInteraction(const GirderCase& c, double z, FieldGirderFactor uf2g) {
  const Terms x(c);
  InteractionResult r;
  r.uf2gSingle = uf2g == FieldGirderFactor::Single;
  if (c.M1SdHigh >= 0) {
    const double m = c.M1SdHigh;
    raise(r.uf1g, r.m1g, x.kg + (m - x.nsd * z) / (x.m1gRd * x.k), m);
    raise(r.uf1p, r.m1p, x.kp - x.n + (m - x.nsd * z) / (x.m1pRd * x.k), m);
  }
  if (c.M1SdLow <= 0) {
    const double m = c.M1SdLow;
    raise(r.uf1g, r.m1g, x.kg - x.n + (std::fabs(m) + x.nsd * z) / (x.m1gRd * x.k), -m);
    raise(r.uf1p, r.m1p, x.kp + (std::fabs(m) + x.nsd * z) / (x.m1pRd * x.k), -m);
  }
  if (c.M2SdHigh >= 0) fieldHogging(c, x, z, r);
  if (!(c.M2SdLow > 0)) fieldSagging(c, x, z, r);
  return r;
}

InteractionResult SnipedInteraction(const GirderCase& c, double z) {
  const Terms x(c);
  InteractionResult r;
  if (!(c.M2SdLow > 0)) fieldSagging(c, x, z, r);
  if (c.M2SdHigh >= 0) {
    if (c.M2SdHigh >= x.nsd * z) {
      fieldHogging(c, x, z, r);
    } else {
      const double m = c.M2SdHigh;
      raiseFieldGirder(r, x.kg - x.n + (x.nsd * z - m) / (x.m2gRd * x.k), m);
      raise(r.uf2p, r.m2p, x.kp + (x.nsd * z - m) / (x.m2pRd * x.k), m);
    }
  }
  return r;
}

}  // namespace girder
