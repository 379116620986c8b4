#include <algorithm>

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

// The eccentricity moments and the eight interaction values of a block of z* steps. Each formula
// runs over the whole block in a loop of its own, so that the compiler divides several steps at
// once; every quotient still rounds exactly as it would alone.
constexpr int kBlock = 64;

struct Block {
  int count = 0;
  float z[kBlock];
  double n[kBlock];
  double plate1s[kBlock], plate1p[kBlock], plate2s[kBlock], plate2p[kBlock];
  double stiff1s[kBlock], stiff1p[kBlock], stiff2s[kBlock], stiff2p[kBlock];
};

template <typename Formula>
void Fill(double* out, const double* n, int count, Formula formula) {
  for (int j = 0; j < count; ++j) out[j] = formula(n[j]);
}

void EvaluateBlock(const StiffenerCase& c, const Interaction& f, Block& b) {
  const auto& w = c.work;
  const int k = b.count;
  if (w.pPlateSide >= 0) {
    const double m1 = w.M1PlateSide, m2 = w.M2PlateSide;
    Fill(b.plate1s, b.n, k, [&](double n) { return f.StiffMinus(m1, n); });
    Fill(b.plate1p, b.n, k, [&](double n) { return f.PlateMinus(m1, n); });
    Fill(b.plate2s, b.n, k, [&](double n) { return f.StiffPlus(m2, n); });
    Fill(b.plate2p, b.n, k, [&](double n) { return f.PlatePlus(m2, n); });
  }
  if (w.pStiffSide >= 0) {
    const double m1 = w.M1StiffSide, m2 = w.M2StiffSide;
    Fill(b.stiff1s, b.n, k, [&](double n) { return f.StiffPlus(m1, n); });
    Fill(b.stiff1p, b.n, k, [&](double n) { return f.PlatePlus(m1, n); });
    Fill(b.stiff2s, b.n, k, [&](double n) { return f.StiffMinus(m2, n); });
    Fill(b.stiff2p, b.n, k, [&](double n) { return f.PlateMinus(m2, n); });
  }
}

// The candidate of step j: the plate-side values, replaced by a larger stiffener-side value
// together with its moment.
Candidate CandidateAt(const StiffenerCase& c, const Block& b, int j) {
  const auto& w = c.work;
  Candidate k;
  if (w.pPlateSide >= 0) {
    k.UF1s = b.plate1s[j];
    k.UF1p = b.plate1p[j];
    k.UF2s = static_cast<float>(b.plate2s[j]);
    k.UF2p = b.plate2p[j];
    k.M1sSd = k.M1pSd = w.M1PlateSide;
    k.M2sSd = w.M2PlateSide;
    k.M2pSd = static_cast<float>(w.M2PlateSide);
  }
  if (w.pStiffSide >= 0) {
    if (b.stiff1s[j] > k.UF1s) { k.UF1s = b.stiff1s[j]; k.M1sSd = w.M1StiffSide; }
    if (b.stiff1p[j] > k.UF1p) { k.UF1p = b.stiff1p[j]; k.M1pSd = w.M1StiffSide; }
    if (b.stiff2s[j] > k.UF2s) { k.UF2s = static_cast<float>(b.stiff2s[j]); k.M2sSd = w.M2StiffSide; }
    if (b.stiff2p[j] > k.UF2p) { k.UF2p = b.stiff2p[j]; k.M2pSd = w.M2StiffSide; }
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
  const int last =
      platform::toInt16Floor(c.work.zRangePlate - 1, {"the neutral axis zp of the z* range", "mm", session.decimalSeparator()});
  Block b;
  for (int blockStart = first; blockStart <= last; blockStart += kBlock) {
    b.count = std::min(kBlock, last - blockStart + 1);
    for (int j = 0; j < b.count; ++j) {
      b.z[j] = static_cast<float>(0.001 * (blockStart + j) + 0.001);
      b.n[j] = c.NSd * b.z[j];
    }
    EvaluateBlock(c, f, b);
    for (int j = 0; j < b.count; ++j) {
      const Candidate k = CandidateAt(c, b, j);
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
        c.zStar = b.z[j];
      }
    }
  }
}

void OptimizeZStar(StiffenerSession& session) {
  ComputeUsageFactors(session);
  ScanZStar(session);
}

}  // namespace stiffener
