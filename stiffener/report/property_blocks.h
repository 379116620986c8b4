#pragma once
// The gross cross-section properties of the stiffener on the report, under the heading
// "Stiffener property:": one fixed column of lines (name, "=", value, unit) for each family of
// profile types. The blocks print what the case holds and change no row of the caller.

#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_case.h"
#include "stiffener/report/report_layout.h"

namespace stiffener {

// The families of the property block, by ProfileType: 0, 1 L; 2, 3 T; 4, 5 flat bar; 6 HP;
// 7, 8 box (RHS and U); 9 I.
enum class PropertyBlock { L, T, FlatBar, HP, Box, I };

// Prints the block's lines from row + 1 on, one per row: labels at columns.label, "=" at
// columns.equals, values ending at columns.valueEnd.
void PrintPropertyBlock(platform::DrawTarget& page, PropertyBlock block, const StiffenerCase& c,
                        double row, const report::QuantityColumns& columns, char decimalSeparator);

// The block of a ProfileType and whether there is one (none outside 0 to 9).
bool PropertyBlockOf(int profileType, PropertyBlock& block);

void PrintPropertiesL(platform::DrawTarget& page, const StiffenerCase& c, double row,
                      double labelX, double equalsX, double valueEndX, char decimalSeparator);
void PrintPropertiesT(platform::DrawTarget& page, const StiffenerCase& c, double row,
                      double labelX, double equalsX, double valueEndX, char decimalSeparator);
void PrintPropertiesI(platform::DrawTarget& page, const StiffenerCase& c, double row,
                      double labelX, double equalsX, double valueEndX, char decimalSeparator);
void PrintPropertiesFlatBar(platform::DrawTarget& page, const StiffenerCase& c, double row,
                            double labelX, double equalsX, double valueEndX,
                            char decimalSeparator);
void PrintPropertiesHP(platform::DrawTarget& page, const StiffenerCase& c, double row,
                       double labelX, double equalsX, double valueEndX, char decimalSeparator);
void PrintPropertiesBox(platform::DrawTarget& page, const StiffenerCase& c, double row,
                        double labelX, double equalsX, double valueEndX, char decimalSeparator);

}  // namespace stiffener
