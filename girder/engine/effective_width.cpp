#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_session.h"
#include "platform/core/number_parse.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

namespace pt = stiffener::profile_type;

// The steps both methods share: the free widths and spans, and the shear reduction Ctau.
void freeWidths(GirderCase& c) {
  GirderWork& w = c.work;
  c.sFree = c.stiffenerType >= pt::RHS ? c.s - c.stiffener.B : c.s;
  c.lMean = (c.l1 + c.l2) / 2;
  if (c.girderType >= pt::RHS) {
    c.lFree = c.lMean - c.girder.B;
    w.lFree1 = c.l1 - c.girder.B;
    w.lFree2 = c.l2 - c.girder.B;
  } else {
    c.lFree = c.lMean;
    w.lFree1 = c.l1;
    w.lFree2 = c.l2;
  }
  const double tauRatio = Divide(c.Tau, c.fyp, "the effective width (fyp = 0)");
  w.Ctau = Root(1 - 3 * Square(tauRatio), "the effective width: |Tau| is above fyp / sqrt(3)");
}

// 0.525 b / t sqrt(fy / E): the slenderness of a plate field of width b.
double plateSlenderness(const GirderCase& c, double width) {
  const double t = c.t;
  return Divide(0.525 * width, t, "the plate slenderness (plate thickness t = 0)") *
         Root(Divide(c.fyp, c.E, "the plate slenderness (E = 0)"), "the plate slenderness: fyp / E is negative");
}

double reductionCx(double lambda) { return lambda > 0.673 ? (lambda - 0.22) / Square(lambda) : 1.0; }

}  // namespace

void ComputeEffectiveWidthMethod1(GirderSession& session) {
  GirderCase& c = session.record;
  GirderWork& w = c.work;
  freeWidths(c);
  const double lambda = plateSlenderness(c, c.sFree);
  w.lambdaP = lambda;
  const double cx = reductionCx(lambda);
  const double ratio = Divide(c.Sigxs, cx * c.fyp, "the effective width (Cx fyp = 0)");
  const double cxs = Root(1 - Square(ratio), "the effective width: |Sigxs| is above Cx fyp");
  const double slenderTerm = Square(1 + Divide(0.276, Square(lambda), "the effective width (slenderness 0)"));
  const auto cy = [&](double freeSpan) {
    const double share = Divide(c.sFree, freeSpan, "the effective width (a free girder spacing is 0)");
    return share * cx + 0.1 * (1 - share) * slenderTerm;
  };
  const double cy1 = cy(w.lFree1);
  const double cy2 = cy(Single(w.lFree2, "the free girder spacing l2"));
  c.le = (c.l1 * cxs * cy1 * w.Ctau + c.l2 * cxs * cy2 * w.Ctau) / 2;
  // Where the stiffener spacing is wider than a free girder spacing, the slenderness term can
  // turn Cy negative: a plate of negative width would let every usage factor pass.
  if (c.le < 0) {
    throw CalculationFailure(
        "the effective width le is negative: the stiffener spacing is too wide for the free girder spacing");
  }
}

void ComputeEffectiveWidthMethod2(GirderSession& session) {
  GirderCase& c = session.record;
  GirderWork& w = c.work;
  freeWidths(c);
  const double ratio = Divide(c.Sigxs, c.fyp, "the effective width (fyp = 0)");
  const double c0 = Root(1 - Square(ratio), "the effective width: |Sigxs| is above fyp");
  const double lambda1 = plateSlenderness(c, w.lFree1);
  w.lambdaP = lambda1;
  const double cx1 = reductionCx(lambda1);
  // The free span of side 2 is taken in whole millimetres, as a 16-bit integer.
  const std::int16_t span2 =
      WholeRounded(w.lFree2, {"the free girder spacing l2", "mm", session.decimalSeparator()});
  const float lambda2 = Single(plateSlenderness(c, span2), "the plate slenderness of side 2");
  const double cx2 = reductionCx(lambda2);
  c.le = (c.l1 * c0 * cx1 * w.Ctau + c.l2 * c0 * cx2 * w.Ctau) / 2;
}

}  // namespace girder
