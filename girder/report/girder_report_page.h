#pragma once
// The one-page girder report: title box and header, the material, general and geometry inputs
// with the stiffener, the stresses and forces, the stiffened plate, the girder with its gross
// properties and its section with the effective plate and classes, the web note, the buckling
// control, the error line of a failed run, and the load and section sketches. It prints the
// case as the last calculation left it and computes nothing of the check; it sets its own scale
// and fonts and does not end the job.

#include <string>

#include "girder/engine/girder_session.h"
#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/report/print_report.h"

namespace girder {

void PrintReportPage(platform::DrawTarget& page, const GirderSession& session,
                     const platform::Clock& clock);

// The page that File > Print draws once per copy: the report of the session's case as it
// stands when the copy is printed. Session and clock must outlive the drawer.
report::ReportPageDrawer GirderReportPageDrawer(const GirderSession& session,
                                                const platform::Clock& clock);

}  // namespace girder
