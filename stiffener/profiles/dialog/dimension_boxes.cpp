#include "stiffener/profiles/dialog/dimension_boxes.h"

namespace profiles {

namespace {

constexpr const char* kWhole = "##0";
constexpr const char* kOneDecimal = "##0.0";

DimensionBox heightBox(const char* next) { return {"isth", "H =", Dimension::H, kWhole, kWhole, 5, " H >= 5 ", next}; }
DimensionBox widthBox(const char* pattern) {
  return {"istb", "B =", Dimension::B, pattern, kOneDecimal, 5, " B >= 5 ", "isttw"};
}
// The RHS and U wall thickness is captioned "t =" and warns as the web thickness does.
DimensionBox webBox(const char* caption, const char* next) {
  return {"isttw", caption, Dimension::tw, kOneDecimal, kOneDecimal, 1, " tw >= 1 ", next};
}
DimensionBox flangeBox() { return {"isttf", "tf =", Dimension::tf, kOneDecimal, kOneDecimal, 1, " tf >= 1 ", "isth"}; }

}  // namespace

std::vector<DimensionBox> DimensionBoxes(BuiltUpBoxes kind) {
  switch (kind) {
    case BuiltUpBoxes::FlatBar: return {heightBox("isttw"), webBox("tw =", "isth")};
    case BuiltUpBoxes::Angle: return {heightBox("istb"), widthBox(kOneDecimal), webBox("tw =", "isttf"), flangeBox()};
    case BuiltUpBoxes::TeeOrI: return {heightBox("istb"), widthBox(kWhole), webBox("tw =", "isttf"), flangeBox()};
    case BuiltUpBoxes::HollowOrU: return {heightBox("istb"), widthBox(kWhole), webBox("t =", "isth")};
  }
  return {};
}

}  // namespace profiles
