#include "stiffener/engine/plate_thickness.h"

#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

void SetPlateThickness(StiffenerSession& session, double t) {
  session.record.t = t;
  ApplyPlateGrade(session, session.record.plateGrade);
}

}  // namespace stiffener
