#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

void ComputeDesignStresses(StiffenerSession& session) {
  auto& c = session.record;
  auto& w = c.work;

  c.s1s2 = c.s1 + c.s2;
  w.s = (c.s1 + c.s2) / 2;
  w.lv = static_cast<float>((c.lv1 + c.lv2) / 2);

  // Governing end of the transverse stress: the larger tension when both ends pull, otherwise
  // the more compressive end.
  const double sigy1 = c.Sigy1;
  const double sigy3 = c.Sigy3;
  if (sigy1 > 0 && sigy3 > 0) {
    w.SigyGov = sigy1 < sigy3 ? sigy3 : sigy1;
    w.SigyOther = static_cast<float>(sigy1 < sigy3 ? sigy1 : sigy3);
  } else {
    w.SigyGov = sigy1 < sigy3 ? sigy1 : sigy3;
    w.SigyOther = static_cast<float>(sigy1 < sigy3 ? sigy3 : sigy1);
  }

  // Linear course of Sigx across the two plate fields, taken at the stiffener.
  c.Sigxs = c.Sigx1 - c.s1 * (c.Sigx1 - c.Sigx2) / (c.s1 + c.s2);

  const double other = w.SigyOther;
  if (w.SigyGov >= 0 && other >= 0) {
    c.Sigys = (w.SigyGov + other) / 2;
  } else {
    // The linear course along the span at s/2 from the governing end, or half the governing
    // value: the more compressive of the two.
    const double y1 = w.SigyGov + 0.5 * w.s * (other - w.SigyGov) / c.l;
    const double y2 = w.SigyGov / 2;
    c.Sigys = y1 < y2 ? y1 : y2;
  }
  w.SigysComp = static_cast<float>(c.Sigys > 0 ? 0.0 : c.Sigys);

  auto compressivePart = [](double edge, double atStiffener) {
    const double smaller = edge < atStiffener ? edge : atStiffener;
    return smaller > 0 ? 0.0 : smaller;
  };
  w.SigxPl1 = compressivePart(c.Sigx1, c.Sigxs);
  w.SigxPl2 = compressivePart(c.Sigx2, c.Sigxs);

  // RHS, U and I profiles cover the width B of the plate.
  if (c.ProfileType < 7) {
    w.sPl1 = c.s1;
    w.sPl2 = static_cast<float>(c.s2);
  } else {
    w.sPl1 = c.s1 - c.B;
    if (w.sPl1 < 1) w.sPl1 = 1;
    w.sPl2 = static_cast<float>(c.s2 - c.B);
    if (w.sPl2 < 1.0f) w.sPl2 = 1.0f;
  }
}

}  // namespace stiffener
