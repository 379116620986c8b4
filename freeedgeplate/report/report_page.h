#pragma once
// The one-page report of the free-edge plate program: the framed title, the project block with
// date and time, the inputs with the load sketch set among them, and the buckling result. The
// page grid is the plate reports' one: as many average character widths of "arial" 11 as fit
// across the paper, measured once at start-up (plate::MeasureReportColumns), by 64 rows down.
// The page reads the case and the results of its last calculation as they stand; it never
// recalculates and changes nothing in the case.

#include <cstdint>
#include <string>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"

namespace freeedgeplate {

// What the page prints beside the case.
struct ReportContent {
  const FreeEdgePlateCase& c;
  std::string gradeName;    // the name of the case's grade in the plate grade table
  std::string currentFile;  // printed as it stands (paths are case-sensitive)
  CheckOutcome outcome;     // a failed check prints its error line under the usage factor
  char decimalSeparator = '.';
};

// Draws the page on the grid of `columns` measured at start-up; the caller ends the document.
void PrintReportPage(platform::DrawTarget& page, std::int16_t columns, const ReportContent& content,
                     const platform::Clock& clock);

}  // namespace freeedgeplate
