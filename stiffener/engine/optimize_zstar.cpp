#include "platform/core/number_parse.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/interaction.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

namespace {

// The four interaction usage factors at one eccentricity, with their governing moments, held in
// the widths of the case fields they may replace.
struct Candidate {
  double UF1s = 0, UF1p = 0;
  float UF2s = 0;
  double UF2p = 0;
  double M1sSd = 0, M1pSd = 0, M2sSd = 0;
  float M2pSd = 0;

  double Governing() const {
    double g = UF1s;
    if (UF1p > g) g = UF1p;
    if (UF2s > g) g = UF2s;
    if (UF2p > g) g = UF2p;
    return g;
  }
};

Candidate Evaluate(const StiffenerCase& c, const Interaction& f, double n) {
  const auto& w = c.work;
  Candidate k;
  if (w.pPlateSide >= 0) {
    k.UF1s = f.StiffMinus(w.M1PlateSide, n);
    k.UF1p = f.PlateMinus(w.M1PlateSide, n);
    k.UF2s = static_cast<float>(f.StiffPlus(w.M2PlateSide, n));
    k.UF2p = f.PlatePlus(w.M2PlateSide, n);
    k.M1sSd = k.M1pSd = w.M1PlateSide;
    k.M2sSd = w.M2PlateSide;
    k.M2pSd = static_cast<float>(w.M2PlateSide);
  }
  if (w.pStiffSide >= 0) {
    const double m2 = w.M2StiffSide;
    if (double uf = f.StiffPlus(w.M1StiffSide, n); uf > k.UF1s) { k.UF1s = uf; k.M1sSd = w.M1StiffSide; }
    if (double uf = f.PlatePlus(w.M1StiffSide, n); uf > k.UF1p) { k.UF1p = uf; k.M1pSd = w.M1StiffSide; }
    if (double uf = f.StiffMinus(m2, n); uf > k.UF2s) { k.UF2s = static_cast<float>(uf); k.M2sSd = m2; }
    if (double uf = f.PlateMinus(m2, n); uf > k.UF2p) { k.UF2p = uf; k.M2pSd = w.M2StiffSide; }
  }
  return k;
}

}  // namespace

// Scans z* in 1 mm steps from (1 - zRangeStiff) mm to zRangePlate mm on the resistances and
// moments the usage factors left, and keeps the first z* with the smallest governing usage
// factor; a z* that only equals the first evaluation does not replace it.
void ScanZStar(StiffenerSession& session) {
  auto& c = session.record;
  if (c.work.eulerForceReached) return;  // the member fails at every eccentricity

  Candidate current;
  current.UF1s = c.UF1s;
  current.UF1p = c.UF1p;
  current.UF2s = c.UF2s;
  current.UF2p = c.UF2p;
  double best = current.Governing();

  const Interaction f = Interaction::Of(c);
  const int first = -static_cast<int>(c.work.zRangeStiff);
  const int last = platform::toInt16Floor(c.work.zRangePlate - 1);
  for (int i = first; i <= last; ++i) {
    const float z = static_cast<float>(0.001 * i + 0.001);
    const Candidate k = Evaluate(c, f, c.NSd * z);
    const double g = k.Governing();
    if (g < best) {
      c.UF1s = k.UF1s;
      c.UF1p = k.UF1p;
      c.UF2s = k.UF2s;
      c.UF2p = k.UF2p;
      c.M1sSd = k.M1sSd;
      c.M1pSd = k.M1pSd;
      c.M2sSd = k.M2sSd;
      c.M2pSd = k.M2pSd;
      best = g;
      c.zStar = z;
    }
  }
}

void OptimizeZStar(StiffenerSession& session) {
  ComputeUsageFactors(session);
  ScanZStar(session);
}

}  // namespace stiffener
