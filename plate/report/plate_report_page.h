#pragma once
// The one-page plate report: the title box, the project lines with date and time, the INPUT
// block with the load sketch in the rows above it, and the OUTPUT block with the stress,
// buckling and lateral-pressure controls, then the error line of a failed run. It prints the
// case as the last calculation left it and computes nothing of the check. It sets its own scale
// and fonts, does not end the job, and leaves the target in the sketch scale.

#include <cstdint>

#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"
#include "plate/engine/plate_session.h"

namespace plate {

// columns: the page grid width measured at start-up (MeasureReportColumns).
void PrintReportPage(platform::DrawTarget& page, const PlateSession& session,
                     std::int16_t columns, const platform::Clock& clock);

}  // namespace plate
