#pragma once
// The gross cross-section properties of the girder on the report, under the heading "Girder
// property:": one fixed column of lines (name, "=", value, unit) for each family of girder
// types. The blocks print what the last profile selection left in the case and change no row
// of the caller.

#include "girder/engine/girder_case.h"
#include "platform/core/ports/draw_target.h"

namespace girder {

// Each block prints its lines from row + 1 on, one per row: labels at labelX, "=" at equalsX,
// values ending at valueEndX (a whole unit: rounded on entry, halves to even).
void PrintPropertiesL(platform::DrawTarget& page, const GirderCase& c, double row, double labelX,
                      double equalsX, double valueEndX, char decimalSeparator);
void PrintPropertiesT(platform::DrawTarget& page, const GirderCase& c, double row, double labelX,
                      double equalsX, double valueEndX, char decimalSeparator);
void PrintPropertiesFlatBar(platform::DrawTarget& page, const GirderCase& c, double row,
                            double labelX, double equalsX, double valueEndX,
                            char decimalSeparator);
void PrintPropertiesHP(platform::DrawTarget& page, const GirderCase& c, double row, double labelX,
                       double equalsX, double valueEndX, char decimalSeparator);
// RHS and U girders: the wall thickness as "t", no Iz.
void PrintPropertiesBox(platform::DrawTarget& page, const GirderCase& c, double row,
                        double labelX, double equalsX, double valueEndX, char decimalSeparator);

// The block of the girder's type: 0, 1 L; 2, 3 T; 4, 5 flat bar; 6 HP; 7, 8 box. Prints
// nothing and returns false for a type outside 0 to 8.
bool PrintGirderProperties(platform::DrawTarget& page, const GirderCase& c, double row,
                           double labelX, double equalsX, double valueEndX,
                           char decimalSeparator);

}  // namespace girder
