#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_session.h"

namespace girder {

void ComputeDesignStresses(GirderSession& session) {
  GirderCase& c = session.record;
  const double span = c.Lg;
  const double slope = c.Sigx3 - c.Sigx1;
  const double x1 = c.Sigx1 + Divide(slope * (0.25 * span), span, "the design stress (girder span Lg = 0)");
  const float x2 = Single(c.Sigx1 + slope * (0.75 * span) / span, "the design stress Sigxs");
  float sigxs = x1 < x2 ? Single(x1, "the design stress Sigxs") : x2;
  if (!(sigxs < 0)) sigxs = 0;  // tension counts as no stress
  c.Sigxs = sigxs;
}

}  // namespace girder
