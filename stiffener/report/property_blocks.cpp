#include "stiffener/report/property_blocks.h"

#include <span>
#include <string>

#include "platform/core/number_format.h"
#include "stiffener/report/property_lines.h"

namespace stiffener {

namespace {

using Line = report::PropertyLine<StiffenerCase>;
#define KALDUR_PROPERTY(label, field, pattern, unit) \
  KALDUR_PROPERTY_LINE(StiffenerCase, label, field, pattern, unit)

const Line kH = KALDUR_PROPERTY("H", H, "#00", "mm");
const Line kBOneDecimal = KALDUR_PROPERTY("B", B, "#0.0", "mm");
const Line kBWhole = KALDUR_PROPERTY("B", B, "#0", "mm");
const Line kTw = KALDUR_PROPERTY("tw", tw, "#0.0", "mm");
const Line kWall = KALDUR_PROPERTY("t", tw, "#0.0", "mm");  // RHS and U keep t in tw
const Line kC = KALDUR_PROPERTY("c", c, "#0.0", "mm");
const Line kR = KALDUR_PROPERTY("r", r, "#0.0", "mm");
const Line kTf = KALDUR_PROPERTY("tf", tf, "#0.0", "mm");
const Line kA = KALDUR_PROPERTY("A", A, "#00", "mm2");
const Line kG = KALDUR_PROPERTY("g", g, "#0.0", "kg/m");
const Line kEz = KALDUR_PROPERTY("ez", ez, "#0.0", "mm");
const Line kIy = KALDUR_PROPERTY("Iy", Iy, "0.000E+0", "mm4");
const Line kIz = KALDUR_PROPERTY("Iz", Iz, "0.000E+0", "mm4");
const Line kOneFlangeNote{"(Iz is for only one flange)", nullptr, ""};

#undef KALDUR_PROPERTY

const Line kLinesL[] = {kH, kBOneDecimal, kTw, kTf, kA, kG, kEz, kIy, kIz};
const Line kLinesT[] = {kH, kBWhole, kTw, kTf, kA, kG, kEz, kIy, kIz};
const Line kLinesI[] = {kH, kBWhole, kTw, kTf, kA, kG, kEz, kIy, kIz, kOneFlangeNote};
const Line kLinesFlatBar[] = {kH, kTw, kA, kG, kEz, kIy};
const Line kLinesHP[] = {kH, kTw, kC, kR, kBOneDecimal, kTf, kA, kG, kEz, kIy, kIz};
const Line kLinesBox[] = {kH, kBWhole, kWall, kA, kG, kEz, kIy};

std::span<const Line> LinesOf(PropertyBlock block) {
  switch (block) {
    case PropertyBlock::L: return kLinesL;
    case PropertyBlock::T: return kLinesT;
    case PropertyBlock::I: return kLinesI;
    case PropertyBlock::FlatBar: return kLinesFlatBar;
    case PropertyBlock::HP: return kLinesHP;
    case PropertyBlock::Box: return kLinesBox;
  }
  return {};
}

void PrintBlock(platform::DrawTarget& page, PropertyBlock block, const StiffenerCase& c,
                double row, double labelX, double equalsX, double valueEndX, char sep) {
  PrintPropertyBlock(page, block, c, row, {labelX, -1, equalsX, valueEndX}, sep);
}

}  // namespace

void PrintPropertyBlock(platform::DrawTarget& page, PropertyBlock block, const StiffenerCase& c,
                        double row, const report::QuantityColumns& columns, char decimalSeparator) {
  report::PrintPropertyLines(page, LinesOf(block), c, row, columns, decimalSeparator);
}

bool PropertyBlockOf(int profileType, PropertyBlock& block) {
  switch (profileType) {
    case 0: case 1: block = PropertyBlock::L; return true;
    case 2: case 3: block = PropertyBlock::T; return true;
    case 4: case 5: block = PropertyBlock::FlatBar; return true;
    case 6: block = PropertyBlock::HP; return true;
    case 7: case 8: block = PropertyBlock::Box; return true;
    case 9: block = PropertyBlock::I; return true;
    default: return false;
  }
}

void PrintPropertiesL(platform::DrawTarget& page, const StiffenerCase& c, double row,
                      double labelX, double equalsX, double valueEndX, char sep) {
  PrintBlock(page, PropertyBlock::L, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesT(platform::DrawTarget& page, const StiffenerCase& c, double row,
                      double labelX, double equalsX, double valueEndX, char sep) {
  PrintBlock(page, PropertyBlock::T, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesI(platform::DrawTarget& page, const StiffenerCase& c, double row,
                      double labelX, double equalsX, double valueEndX, char sep) {
  PrintBlock(page, PropertyBlock::I, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesFlatBar(platform::DrawTarget& page, const StiffenerCase& c, double row,
                            double labelX, double equalsX, double valueEndX, char sep) {
  PrintBlock(page, PropertyBlock::FlatBar, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesHP(platform::DrawTarget& page, const StiffenerCase& c, double row,
                       double labelX, double equalsX, double valueEndX, char sep) {
  PrintBlock(page, PropertyBlock::HP, c, row, labelX, equalsX, valueEndX, sep);
}
void PrintPropertiesBox(platform::DrawTarget& page, const StiffenerCase& c, double row,
                        double labelX, double equalsX, double valueEndX, char sep) {
  PrintBlock(page, PropertyBlock::Box, c, row, labelX, equalsX, valueEndX, sep);
}

}  // namespace stiffener
