#include "girder/report/girder_property_blocks.h"

#include <span>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"
#include "stiffener/report/property_lines.h"

namespace girder {

namespace {

using Line = report::PropertyLine<GirderCase>;
#define KALDUR_GIRDER_PROPERTY(label, field, pattern, unit) \
  KALDUR_PROPERTY_LINE(GirderCase, label, field, pattern, unit)

const Line kH = KALDUR_GIRDER_PROPERTY("H", girder.H, "#00", "mm");
const Line kBOneDecimal = KALDUR_GIRDER_PROPERTY("B", girder.B, "#0.0", "mm");
const Line kBWhole = KALDUR_GIRDER_PROPERTY("B", girder.B, "#0", "mm");
const Line kTw = KALDUR_GIRDER_PROPERTY("tw", girder.tw, "#0.0", "mm");
const Line kWall = KALDUR_GIRDER_PROPERTY("t", girder.tw, "#0.0", "mm");  // RHS and U keep t in tw
const Line kC = KALDUR_GIRDER_PROPERTY("c", c, "#0.0", "mm");
const Line kR = KALDUR_GIRDER_PROPERTY("r", r, "#0.0", "mm");
const Line kTf = KALDUR_GIRDER_PROPERTY("tf", girder.tf, "#0.0", "mm");
const Line kA = KALDUR_GIRDER_PROPERTY("A", girder.A, "#00", "mm2");
const Line kG = KALDUR_GIRDER_PROPERTY("g", girder.g, "#0.0", "kg/m");
const Line kIy = KALDUR_GIRDER_PROPERTY("Iy", girder.Iy, "0.000E+0", "mm4");
const Line kIz = KALDUR_GIRDER_PROPERTY("Iz", girder.Iz, "0.000E+0", "mm4");

#undef KALDUR_GIRDER_PROPERTY

const Line kLinesL[] = {kH, kBOneDecimal, kTw, kTf, kA, kG, kIy, kIz};
const Line kLinesT[] = {kH, kBWhole, kTw, kTf, kA, kG, kIy, kIz};
const Line kLinesFlatBar[] = {kH, kTw, kA, kG, kIy};
const Line kLinesHP[] = {kH, kTw, kC, kR, kBOneDecimal, kTf, kA, kG, kIy, kIz};
const Line kLinesBox[] = {kH, kBWhole, kWall, kA, kG, kIy};

void PrintLines(platform::DrawTarget& page, std::span<const Line> lines, const GirderCase& c,
                double row, double labelX, double equalsX, double valueEndX, char sep) {
  const double valueEnd = platform::toInt16Rounded(valueEndX);
  report::PrintPropertyLines(page, lines, c, row, {labelX, -1, equalsX, valueEnd}, sep);
}

}  // namespace

void PrintPropertiesL(platform::DrawTarget& page, const GirderCase& c, double row, double labelX,
                      double equalsX, double valueEndX, char sep) {
  PrintLines(page, kLinesL, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesT(platform::DrawTarget& page, const GirderCase& c, double row, double labelX,
                      double equalsX, double valueEndX, char sep) {
  PrintLines(page, kLinesT, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesFlatBar(platform::DrawTarget& page, const GirderCase& c, double row,
                            double labelX, double equalsX, double valueEndX, char sep) {
  PrintLines(page, kLinesFlatBar, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesHP(platform::DrawTarget& page, const GirderCase& c, double row, double labelX,
                       double equalsX, double valueEndX, char sep) {
  PrintLines(page, kLinesHP, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesBox(platform::DrawTarget& page, const GirderCase& c, double row,
                        double labelX, double equalsX, double valueEndX, char sep) {
  PrintLines(page, kLinesBox, c, row, labelX, equalsX, valueEndX, sep);
}

bool PrintGirderProperties(platform::DrawTarget& page, const GirderCase& c, double row,
                           double labelX, double equalsX, double valueEndX, char sep) {
  switch (c.girderType) {
    case 0: case 1: PrintPropertiesL(page, c, row, labelX, equalsX, valueEndX, sep); return true;
    case 2: case 3: PrintPropertiesT(page, c, row, labelX, equalsX, valueEndX, sep); return true;
    case 4: case 5:
      PrintPropertiesFlatBar(page, c, row, labelX, equalsX, valueEndX, sep);
      return true;
    case 6: PrintPropertiesHP(page, c, row, labelX, equalsX, valueEndX, sep); return true;
    case 7: case 8: PrintPropertiesBox(page, c, row, labelX, equalsX, valueEndX, sep); return true;
    default: return false;
  }
}

}  // namespace girder
