#include "freeedgeplate/engine/free_edge_plate_case.h"

namespace freeedgeplate {

void SetCaseDefaults(FreeEdgePlateCase& c) {
  c.project = "Project";
  c.ident = "Test";
  c.grade = 0;
  c.E = 210000;
  c.gm = 1.15f;
  c.s = 500;
  c.t = 20;
  c.Sigx = -100;
}

}  // namespace freeedgeplate
