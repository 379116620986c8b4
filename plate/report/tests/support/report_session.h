#pragma once
// A plate case whose every printed value is distinct, with the results a calculation could
// leave, so that a test can tell the report's fields apart.

#include "plate/engine/plate_session.h"

namespace plate::report_test {

// Grades "S235", "S275", "S355", "User defined"; grade 2; a lateral pressure; stress state 3.
PlateSession DistinctSession();

}  // namespace plate::report_test
