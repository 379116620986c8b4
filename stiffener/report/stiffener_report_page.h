#pragma once
// The one-page stiffener report: title box and header, the material, general, geometry and
// stress inputs, the profile with its gross and effective properties and section classes, the
// result block of the check, the error line, and the plan, load and section sketches. It prints
// the case as the last calculation left it and computes nothing of the check; it starts from
// the target's state, sets its own scale and fonts, and does not end the job.

#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

void PrintReportPage(platform::DrawTarget& page, const StiffenerSession& session,
                     const platform::Clock& clock);

// The grade name the report prints for a grade index: an index at or beyond the last row, or a
// negative one, is the user-defined grade (the last row); an empty table has no name.
std::string ReportGradeName(const GradeTable& table, int index);

}  // namespace stiffener
