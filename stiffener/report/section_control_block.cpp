// The section control block of the stiffener report (the moment-only check), and the test that
// chooses it.
#include "platform/core/number_format.h"
#include "stiffener/report/result_block_items.h"
#include "stiffener/report/result_blocks.h"

namespace stiffener {

namespace {

// Columns A and B as in the buckling control block; C and the usage factor one and two units
// further left, and the "=" of C six units behind its label.
ResultColumns SectionColumns(double L) {
  return {{L, -1, L + 6, L + 16}, {L + 24, -1, L + 31, L + 41}, {L + 48, -1, L + 54, L + 64},
          L + 74};
}

}  // namespace

bool ShowsSectionControl(const StiffenerCase& c) {
  return c.OnlyMomentCheck == 0 && c.NSd <= 0.1 * c.NksRd && c.NSd <= 0.1 * c.NkpRd &&
         c.FlangeClass == 1 && c.WebClassPlateCompression == 1 &&
         (c.Sniped != 0 || c.WebClassPlateTension == 1);
}

void PrintSectionControl(platform::DrawTarget& page, const StiffenerCase& c,
                         const report::ReportLayout& layout, double& currentRow, char sep) {
  using platform::formatPattern;
  const ResultColumns col = SectionColumns(layout.leftMargin);
  const double L = layout.leftMargin;

  PrintBlockHeading(page, L, currentRow, "Section Control: ",
                    "(Perm. Usage Factor, UF<=1.0; Index 1= support, 2=field)");

  currentRow += 1.5;
  report::PrintSubHeading(page, L, currentRow, "Stiffener:");
  if (c.Sniped == 0) {
    PrintValueItem(page, col.C, currentRow, "M1Sd", formatPattern(c.M1Sd, "#0.0", sep), "kNm");
    PrintUsageFactorItem(page, col.usageFactorX, currentRow, "UF1 = ",
                         formatPattern(c.UF1, "#0.00", sep));
  }

  currentRow += 1.1;
  PrintValueItem(page, col.A, currentRow, "se", formatPattern(c.se, "#0.0", sep), "mm");
  PrintValueItem(page, col.B, currentRow, "MplRd", formatPattern(c.MplRd, "#0.0", sep), "kNm");
  PrintValueItem(page, col.C, currentRow, "M2Sd", formatPattern(c.M2Sd, "#0.0", sep), "kNm");
  PrintUsageFactorItem(page, col.usageFactorX, currentRow, "UF2 = ",
                       formatPattern(c.UF2, "#0.00", sep));

  currentRow += 1;
  report::PrintRule(page, layout, currentRow);

  PrintLateralControl(page, c, layout, col, currentRow, sep);
}

}  // namespace stiffener
