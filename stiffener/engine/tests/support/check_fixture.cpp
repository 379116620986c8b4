#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener::test_support {

void SetBuiltUpAngle(StiffenerCase& c, double H, double B, double tw, double tf) {
  c.H = H;
  c.B = B;
  c.tw = tw;
  c.tf = tf;
  c.hw = H - tf;
  c.hwtw = c.hw / tw;
  c.btf = static_cast<float>((B - tw) / tf);
  c.tGoverning = static_cast<float>(tf < tw ? tw : tf);
  c.Aw = tw * c.hw;
  c.Af = static_cast<float>(tf * B);
  c.A = c.Aw + c.Af;
  c.ez = (B * tf * (H - tf / 2) + c.hw * c.hw / 2 * tw) / c.A;
  c.Iy = (B * tf * tf * tf + tw * c.hw * c.hw * c.hw) / 12 + B * tf * std::pow(H - tf / 2 - c.ez, 2) +
         c.hw * tw * std::pow(c.hw / 2 - c.ez, 2);
  const double e = static_cast<float>(B / 2 - tw / 2);
  c.Iz = c.Af * B * B / 12 + e * e * c.Af / (1 + c.Af / c.Aw);
}

void SetFlatBar(StiffenerCase& c, double H, double tw) {
  c.H = H;
  c.tw = tw;
  c.hw = H;
  c.hwtw = H / tw;
  c.tGoverning = static_cast<float>(tw);
  c.Aw = tw * H;
  c.Af = 0;
  c.A = c.Aw;
  c.ez = H / 2;
  c.Iy = tw * H * H * H / 12;
  c.Iz = H * tw * tw * tw / 12;
}

CheckFixture::CheckFixture() {
  SetDefaults(session.record);
  session.record.fyp = 355;
  session.record.fys = 355;
  SetBuiltUpAngle(session.record, 200, 90, 9, 12);
  session.mainForm = &view;
  session.notifier = &notifier;
}

}  // namespace stiffener::test_support
