#pragma once
// The items of the result blocks: a value item (label, "=", value ending at its column, one
// blank and the unit), a usage-factor item (label, the factor underlined, an optional side
// text), the block heading with its legend, and the "Lateral Control: " row.

#include <string>
#include <string_view>

#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_case.h"
#include "stiffener/report/report_layout.h"

namespace stiffener {

// The columns of a result block, as offsets from the left margin.
struct ResultColumns {
  report::QuantityColumns A, B, C;
  double usageFactorX = 0;
};

void PrintValueItem(platform::DrawTarget& page, const report::QuantityColumns& column, double row,
                    std::string_view label, const std::string& value, std::string_view unit);

// The factor by "#0.00", only the number underlined; the side text (" (stiff)") in regular type.
void PrintUsageFactorItem(platform::DrawTarget& page, double x, double row, std::string_view label,
                          const std::string& factor, std::string_view sideText = {});

// The bold, italic, underlined heading followed directly by its legend in regular type.
void PrintBlockHeading(platform::DrawTarget& page, double x, double row, std::string_view heading,
                       std::string_view legend);

// Only for a lateral pressure other than 0: advances one row, prints the lateral row (the
// governing plate field, prd and UF), advances one row, draws a rule and advances once more.
void PrintLateralControl(platform::DrawTarget& page, const StiffenerCase& c,
                         const report::ReportLayout& layout, const ResultColumns& columns,
                         double& currentRow, char decimalSeparator);

}  // namespace stiffener
