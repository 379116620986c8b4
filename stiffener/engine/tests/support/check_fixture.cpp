#include "stiffener/engine/tests/support/check_fixture.h"

#include "stiffener/engine/section_properties.h"

namespace stiffener::test_support {

CheckFixture::CheckFixture() {
  SetDefaults(session.record);
  session.record.fyp = 355;
  session.record.fys = 355;
  session.mainForm = &view;
  session.notifier = &notifier;
  SelectProfile(1, 200, 90, 9, 12);
}

void CheckFixture::SelectProfile(int profileType, double H, double B, double tw, double tf) {
  auto& c = session.record;
  c.ProfileType = static_cast<std::int16_t>(profileType);
  c.H = H;
  c.B = B;
  c.tw = tw;
  c.tf = tf;
  SelectStiffenerProfile(session, profileType);  // no grade table: the yield strengths stand
  view.clearLog();
}

}  // namespace stiffener::test_support
