#include "stiffener/report/result_block_items.h"

#include "platform/core/number_format.h"

namespace stiffener {

void PrintValueItem(platform::DrawTarget& page, const report::QuantityColumns& column, double row,
                    std::string_view label, const std::string& value, std::string_view unit) {
  report::PrintQuantity(page, column, row, label, {}, value, unit);
}

void PrintUsageFactorItem(platform::DrawTarget& page, double x, double row, std::string_view label,
                          const std::string& factor, std::string_view sideText) {
  report::PrintAt(page, x, row, label);
  page.setFontUnderline(true);
  report::PrintOn(page, factor);
  page.setFontUnderline(false);
  if (!sideText.empty()) report::PrintOn(page, sideText);
}

void PrintBlockHeading(platform::DrawTarget& page, double x, double row, std::string_view heading,
                       std::string_view legend) {
  report::PrintHeading(page, x, row, heading);
  report::PrintOn(page, legend);
}

void PrintLateralControl(platform::DrawTarget& page, const StiffenerCase& c,
                         const report::ReportLayout& layout, const ResultColumns& columns,
                         double& currentRow, char sep) {
  if (c.psd == 0) return;
  currentRow += 1;
  const double L = layout.leftMargin;
  report::PrintHeading(page, L, currentRow, "Lateral Control: ");
  report::PrintAt(page, L + 24, currentRow, "Plate: PL " + report::NumberForm(c.Pl, sep));
  PrintValueItem(page, columns.C, currentRow, "prd", platform::formatPattern(c.prd, "#0.000", sep),
                 "MPa");
  PrintUsageFactorItem(page, columns.usageFactorX, currentRow, "UF = ",
                       platform::formatPattern(c.UFl, "#0.00", sep));
  currentRow += 1;
  report::PrintRule(page, layout, currentRow);
  currentRow += 1;
}

}  // namespace stiffener
