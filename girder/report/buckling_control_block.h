#pragma once
// The girder report's last text block: under "Buckling Control: " the effective width, design
// stress, p0 and z*, the four rows of forces, resistances and moments that end in the usage
// factors of girder and plate, a rule, the shear control at the support with its reference
// note, and a closing rule.

#include "girder/engine/girder_case.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/report/report_layout.h"

namespace girder {

// Prints the block with its heading on `row` and its columns from the layout's left margin.
// Advances `row` by 9.5 rows, to half a row above the closing rule.
void PrintBucklingControl(platform::DrawTarget& page, const GirderCase& c,
                          const report::ReportLayout& layout, double& row,
                          char decimalSeparator);

// Whether the shear usage factor calls for the further control that the note names: above 0.5,
// compared at the single precision the factor is kept in.
bool NeedsAdditionalShearControl(float UF1v);

}  // namespace girder
