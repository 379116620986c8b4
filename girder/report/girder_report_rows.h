#pragma once
// The state of one girder report page while it is drawn: the layout values, the row counters
// of the left and right columns and the rows from which the lower blocks and the sketches are
// placed. Row counters are single precision, as the page's positions are.

#include <cstdint>

#include "girder/engine/girder_session.h"
#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/report/report_layout.h"

namespace girder {

struct GirderReportRows {
  report::ReportLayout layout;
  float row = 1;              // left column and full-width lines
  float rightRow = 0;         // right column
  float sketchRow = 0;        // 11 rows below the "Geometry:" heading: the load sketch's base
  double dividerTop = 0;      // the rule under the header: top of the column divider
  std::int16_t blockEndRow = 0;  // 11.5 rows below the "Girder:" line: the section sketch's base

  double leftBase() const { return layout.leftMargin; }
  double rightBase() const { return layout.leftMargin + 48; }
  double propertyBase() const { return layout.leftMargin + 39; }
  double sectionBase() const { return layout.leftMargin + 67; }
  double dividerX() const { return rightBase() - 2; }
};

// Set-up, title box, header, "Material:", "General:", "Geometry:" and the "Stiffener: " line;
// leaves `row` at the "Stress/Force:" heading.
void PrintGirderReportInputs(platform::DrawTarget& page, const GirderSession& session,
                             const platform::Clock& clock, GirderReportRows& rows);

// "Stress/Force:", "Stiffened plate:", the closing of the two columns, the "Girder:" line and
// the "Girder property:" block; leaves both row counters on the "Girder:" line.
void PrintGirderReportLoadsAndGirder(platform::DrawTarget& page, const GirderSession& session,
                                     GirderReportRows& rows);

// "Girder incl. eff. plate:" with the section moduli and classes, the web note, the buckling
// control, the error line of a failed run, and the sketch area.
void PrintGirderReportSection(platform::DrawTarget& page, const GirderSession& session,
                              GirderReportRows& rows);

}  // namespace girder
