#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_session.h"
#include "girder/engine/interaction.h"

namespace girder {

namespace {

// The largest of the four; an earlier one stays on a tie.
double governing(double uf1g, double uf1p, double uf2g, double uf2p) {
  double g = uf1g;
  if (uf1p > g) g = uf1p;
  if (uf2g > g) g = uf2g;
  if (uf2p > g) g = uf2p;
  return g;
}

}  // namespace

void ScanZStar(GirderCase& c) {
  double best = governing(c.UF1g, c.UF1p, c.UF2g, c.UF2p);
  // A neutral axis beyond 32767 mm from the plate is no girder section: the scan would not end.
  if (!(c.zpWhole >= -32768 && c.zpWhole <= 32767)) {
    throw CalculationFailure("the z* range: the neutral axis zp is outside -32768 to 32767 mm");
  }
  // Both bounds are fixed before the first step: z* runs from (1 - ztWhole) mm to zpWhole mm.
  const long first = -static_cast<long>(c.ztWhole);
  const long last = static_cast<long>(c.zpWhole) - 1;
  for (long i = first; i <= last; ++i) {
    const double z = static_cast<double>(i) * 0.001 + 0.001;
    const InteractionResult r = ContinuousInteraction(c, z, FieldGirderFactor::Double);
    const float g = StoreSingle(governing(r.uf1g, r.uf1p, r.uf2g, r.uf2p));
    if (g < best) {
      c.UF1g = r.uf1g;
      c.M1gSd = r.m1g;
      c.UF1p = r.uf1p;
      c.M1pSd = r.m1p;
      c.UF2g = StoreSingle(r.uf2g);
      c.M2gSd = r.m2g;
      c.UF2p = r.uf2p;
      c.M2pSd = r.m2p;
      best = g;
      c.zStar = z;
    }
  }
}

void OptimizeZStar(GirderSession& session) {
  ComputeUsageFactors(session);
  if (session.record.work.eulerForceReached) return;  // the member fails whatever z* is
  ScanZStar(session.record);
}

}  // namespace girder
