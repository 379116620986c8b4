#include "girder_fixture.h"

#include <cmath>

#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"

namespace girder::test_support {

namespace {

stiffener::MaterialGrade Grade(const char* name, float fy) {
  stiffener::MaterialGrade g;
  g.name = name;
  // Seven bands up to 16, 40, 63, 80, 100, 150 mm and above: one strength is enough here, but
  // the band above 16 mm is lower so a thickness change shows.
  g.values = {fy, 16, fy - 10, 40, fy - 20, 63, fy - 30, 80, fy - 40, 100, fy - 50, 150, fy - 60};
  return g;
}

}  // namespace

GirderFixture::GirderFixture() {
  session.mainForm = &view;
  session.notifier = &notifier;
  session.plateGrades.rows = {Grade("S235", 235), Grade("S275", 275), Grade("S355", 355), Grade("User defined", 0)};
  session.girderGrades = session.plateGrades;
  session.catalogue.angles.rows = {{200, 90, 9, 14, 0}, {150, 90, 10, 12, 0}};
  session.catalogue.tees.rows = {{200, 90, 9, 14, 0}};
  session.catalogue.flatBars.rows = {{200, 12, 0, 0, 0}, {100, 8, 0, 0, 0}};
  session.catalogue.hp.rows = {{200, 9, 26, 8, 2250}};
  SetDefaults(session);
  session.record.fyp = 355;
  session.record.fyg = 355;
}

void GirderFixture::SelectGirder(int type, double H, double B, double tw, double tf) {
  auto& g = session.record.girder;
  g.H = H;
  g.B = B;
  g.tw = tw;
  g.tf = tf;
  session.record.girderType = static_cast<std::int16_t>(type);
  SelectGirderProfile(session, type);
}

void GirderFixture::SelectStiffener(int type, double H, double B, double tw, double tf) {
  auto& st = session.record.stiffener;
  st.H = H;
  st.B = B;
  st.tw = tw;
  st.tf = static_cast<float>(tf);
  session.record.stiffenerType = static_cast<std::int16_t>(type);
  SelectStiffenerProfile(session, type);
}

::testing::AssertionResult Near(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected;
}

}  // namespace girder::test_support
