#include "girder_dialog_session.h"

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"

namespace girder::testing {

namespace {
stiffener::MaterialGrade grade(const char* name, float fy) {
  // Yield strength falling by 10 MPa per thickness band: 16, 40, 63, 80, 100, 150 mm.
  return {name, {fy, 16, fy - 10, 40, fy - 20, 63, fy - 30, 80, fy - 40, 100, fy - 50, 150, fy - 60}};
}
}  // namespace

GirderDialogSession::GirderDialogSession() {
  SetDefaults(session);
  session.mainForm = &main;
  session.notifier = &calculation;
  session.plateGrades.rows = {grade("S235", 235), grade("S275", 275), grade("S355", 355), grade("User defined", 0)};
  session.girderGrades = session.plateGrades;
  session.catalogue.angles.rows = {{100, 65, 7, 9, 0}, {150, 90, 10, 12, 0}, {200, 100, 10, 14, 0}};
  session.catalogue.tees.rows = {{200, 100, 8, 12.5f, 0}, {250, 120, 10, 15, 0}};
  session.catalogue.flatBars.rows = {{100, 8, 0, 0, 0}, {160, 11.5f, 0, 0, 0}};
  // HP rows: H, tw, c, r, A with an equivalent flange (c + tw - r / 2 > tw, A > H tw).
  session.catalogue.hp.rows = {{200, 9, 24.5f, 8, 2340}, {240, 10, 29, 9, 3260}};
  session.record.fyp = 355;
  session.record.fyg = 355;
  SelectGirderProfile(session, session.record.girderType);
  SelectStiffenerProfile(session, session.record.stiffenerType);
  Calculate(session);
  main.clearLog();
}

void GirderDialogSession::recalculate() {
  ++recalculations;
  Calculate(session);
}

}  // namespace girder::testing
