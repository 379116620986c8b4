#pragma once
// The result block of the stiffener report: the buckling control block, or the section control
// block of the moment-only check. Each starts at currentRow and leaves it below the block; each
// ends with the "Lateral Control: " row when the case carries a lateral pressure.

#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_case.h"
#include "stiffener/report/report_layout.h"

namespace stiffener {

// Heading and legend, se / p0 / z*, the four rows of forces, resistances and moments that end
// in the usage factors UF1s, UF1p, UF2s and UF2p, a rule, and the lateral row with its rule.
// Advances currentRow by 6.5 rows, or 9.5 with a lateral pressure.
void PrintBucklingControl(platform::DrawTarget& page, const StiffenerCase& c,
                          const report::ReportLayout& layout, double& currentRow,
                          char decimalSeparator);

// Heading and legend, the support moment and UF1 (continuous stiffeners only), the field row
// with se, MplRd, M2Sd and UF2, a rule, and the lateral row with its rule. Advances currentRow by
// 3.6 rows, or 6.6 with a lateral pressure.
void PrintSectionControl(platform::DrawTarget& page, const StiffenerCase& c,
                         const report::ReportLayout& layout, double& currentRow,
                         char decimalSeparator);

// Whether the report shows the section control block: moment-only calculation allowed, the
// axial force at most a tenth of both buckling resistances, and the section classes 1 (for a
// continuous stiffener both web classes for bending, for a sniped one that with the plate in
// compression).
bool ShowsSectionControl(const StiffenerCase& c);

}  // namespace stiffener
