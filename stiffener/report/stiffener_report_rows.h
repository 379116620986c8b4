#pragma once
// The state of one stiffener report page while it is drawn: the layout values, the two row
// cursors and the rows that the lower half of the page places its sketches from.

#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_session.h"
#include "stiffener/report/report_layout.h"

namespace stiffener {

struct StiffenerReportRows {
  report::ReportLayout layout;
  double currentRow = 1;  // row cursor of the page and of the result blocks
  float sideRow = 0;      // cursor of the right-hand column and of the blocks beside the sketch
  double geometryRow = 0;   // row of the "Geometry:" and "Stresses:" headings
  double stiffenerRow = 0;  // row of the "Stiffener:" line
};

// The upper half: set-up, title box, header, the input blocks and the "Stiffener:" line.
void PrintReportInputs(platform::DrawTarget& page, const StiffenerSession& session,
                       const platform::Clock& clock, StiffenerReportRows& rows);

// The lower half, from the "Stiffener:" row on: properties, effective section and classes,
// the result block, the error line and the sketch panel.
void PrintReportResults(platform::DrawTarget& page, const StiffenerSession& session,
                        StiffenerReportRows& rows);

}  // namespace stiffener
