#include "plate/report/tests/support/report_session.h"

namespace plate::report_test {

PlateSession DistinctSession() {
  PlateSession session;
  SetDefaults(session);
  for (const char* name : {"S235", "S275", "S355", "User defined"})
    session.grades.rows.push_back(stiffener::MaterialGrade{name, {}});
  session.CurrentFile = "/home/Eng/Plates/Deck A.fe1";

  PlateCase& c = session.record;
  c.project = "Brage Field";
  c.ident = "Deck plate 7";
  c.grade = 2;
  c.fy = 355;
  c.E = 210000;
  c.gm = 1.15f;
  c.l = 2400;
  c.s = 800;
  c.t = 12.5f;
  c.Sigx1 = -120.2;
  c.Sigx2 = -80.5f;
  c.Sigy1 = -30;
  c.Sigy3 = -20.7f;
  c.Tau = 15.5f;
  c.p = 0.05f;

  c.PlateStressCase = 3;
  c.SigjMax = 141.7;
  c.UFvm = 0.459;
  c.Sigxsd = -100.4f;
  c.Sigysd = -25.4f;
  c.Cx = 0.873;
  c.Cy = 0.612;
  c.Ct = 0.954f;
  c.lambdap = 1.234;
  c.Sigxrd = 270.1;
  c.Nysd = 305.6;
  c.Nyrd = 498.2;
  c.Taurd = 160.3f;
  c.UFbu = 1.07;
  c.Sigj = 111.9;
  c.Prd = 0.125f;
  c.UFla = 0.4;
  return session;
}

}  // namespace plate::report_test
