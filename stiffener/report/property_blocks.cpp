#include "stiffener/report/property_blocks.h"

#include <span>
#include <string>

#include "platform/core/number_format.h"

namespace stiffener {

namespace {

// One property line: its label, the field's text by its pattern, and its unit. A line without
// a value is a note printed at the label column.
struct PropertyLine {
  const char* label;
  std::string (*value)(const StiffenerCase& c, char sep);
  const char* unit;
};

#define KALDUR_PROPERTY(label, field, pattern, unit) \
  PropertyLine { label, [](const StiffenerCase& c, char sep) { return platform::formatPattern(c.field, pattern, sep); }, unit }

const PropertyLine kH = KALDUR_PROPERTY("H", H, "#00", "mm");
const PropertyLine kBOneDecimal = KALDUR_PROPERTY("B", B, "#0.0", "mm");
const PropertyLine kBWhole = KALDUR_PROPERTY("B", B, "#0", "mm");
const PropertyLine kTw = KALDUR_PROPERTY("tw", tw, "#0.0", "mm");
const PropertyLine kWall = KALDUR_PROPERTY("t", tw, "#0.0", "mm");  // RHS and U keep t in tw
const PropertyLine kC = KALDUR_PROPERTY("c", c, "#0.0", "mm");
const PropertyLine kR = KALDUR_PROPERTY("r", r, "#0.0", "mm");
const PropertyLine kTf = KALDUR_PROPERTY("tf", tf, "#0.0", "mm");
const PropertyLine kA = KALDUR_PROPERTY("A", A, "#00", "mm2");
const PropertyLine kG = KALDUR_PROPERTY("g", g, "#0.0", "kg/m");
const PropertyLine kEz = KALDUR_PROPERTY("ez", ez, "#0.0", "mm");
const PropertyLine kIy = KALDUR_PROPERTY("Iy", Iy, "0.000E+0", "mm4");
const PropertyLine kIz = KALDUR_PROPERTY("Iz", Iz, "0.000E+0", "mm4");
const PropertyLine kOneFlangeNote{"(Iz is for only one flange)", nullptr, ""};

#undef KALDUR_PROPERTY

const PropertyLine kLinesL[] = {kH, kBOneDecimal, kTw, kTf, kA, kG, kEz, kIy, kIz};
const PropertyLine kLinesT[] = {kH, kBWhole, kTw, kTf, kA, kG, kEz, kIy, kIz};
const PropertyLine kLinesI[] = {kH, kBWhole, kTw, kTf, kA, kG, kEz, kIy, kIz, kOneFlangeNote};
const PropertyLine kLinesFlatBar[] = {kH, kTw, kA, kG, kEz, kIy};
const PropertyLine kLinesHP[] = {kH, kTw, kC, kR, kBOneDecimal, kTf, kA, kG, kEz, kIy, kIz};
const PropertyLine kLinesBox[] = {kH, kBWhole, kWall, kA, kG, kEz, kIy};

std::span<const PropertyLine> LinesOf(PropertyBlock block) {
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
  double lineRow = row;
  for (const PropertyLine& line : LinesOf(block)) {
    lineRow += 1;
    if (line.value == nullptr) {
      report::PrintAt(page, columns.label, lineRow, line.label);
      continue;
    }
    report::PrintQuantity(page, columns, lineRow, line.label, {}, line.value(c, decimalSeparator),
                          line.unit);
  }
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
