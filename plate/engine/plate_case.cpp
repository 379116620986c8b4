#include "plate/engine/plate_case.h"

namespace plate {

void SetCaseDefaults(PlateCase& c) {
  c.project = "Project";
  c.ident = "Test";
  c.grade = 2;
  c.E = 210000;
  c.gm = 1.15f;
  c.l = 2000;
  c.s = 1000;
  c.t = 10;
  c.Sigx1 = -50;
  c.Sigx2 = -50;
  c.Sigy1 = 0;
  c.Sigy3 = 0;
  c.Tau = 0;
  c.p = 0;
}

}  // namespace plate
