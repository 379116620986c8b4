#include "stiffener/engine/profile_display.h"

#include <array>
#include <span>
#include <string_view>

#include "platform/core/number_format.h"
#include "stiffener/engine/profile_type.h"

namespace stiffener {

namespace {

// One value of the dimension frame: the control, the dimension and its display pattern.
struct DimensionControl {
  const char* control;
  double ProfileDimensions::*field;
  const char* pattern;
};

constexpr const char* kWhole = "##0";
constexpr const char* kOneDecimal = "##0.0";

using PD = ProfileDimensions;

// Catalogue dialogs show labels (st...), built-up dialogs boxes (ist...).
constexpr DimensionControl kCatalogueLT[] = {
    {"sth", &PD::H, kWhole}, {"stb", &PD::B, kWhole}, {"sttw", &PD::tw, kOneDecimal}, {"sttf", &PD::tf, kOneDecimal}};
constexpr DimensionControl kCatalogueF[] = {{"sth", &PD::H, kWhole}, {"sttw", &PD::tw, kOneDecimal}};
constexpr DimensionControl kCatalogueHP[] = {
    {"sth", &PD::H, kWhole}, {"sttw", &PD::tw, kOneDecimal}, {"stc", &PD::c, kOneDecimal}, {"strr", &PD::r, kOneDecimal}};
// The built-up L shows its flange width with one decimal; T and I show whole millimetres.
constexpr DimensionControl kBuiltUpL[] = {
    {"isth", &PD::H, kWhole}, {"istb", &PD::B, kOneDecimal}, {"isttw", &PD::tw, kOneDecimal}, {"isttf", &PD::tf, kOneDecimal}};
constexpr DimensionControl kBuiltUpTI[] = {
    {"isth", &PD::H, kWhole}, {"istb", &PD::B, kWhole}, {"isttw", &PD::tw, kOneDecimal}, {"isttf", &PD::tf, kOneDecimal}};
constexpr DimensionControl kBuiltUpF[] = {{"isth", &PD::H, kWhole}, {"isttw", &PD::tw, kOneDecimal}};
// RHS and U: the wall thickness t is kept in tw.
constexpr DimensionControl kBuiltUpBox[] = {
    {"isth", &PD::H, kWhole}, {"istb", &PD::B, kWhole}, {"isttw", &PD::tw, kOneDecimal}};

// Which labels of the property and class frames a dialog has.
struct PropertyLabels {
  std::span<const DimensionControl> dims;
  bool derivedFlange;  // HP: the equivalent flange B and tf, derived by the profile selection
  bool iz;
  bool flangeClass;
};

// Indexed by ProfileType code.
const std::array<PropertyLabels, profile_type::kCount> kDialogs = {{
    {kCatalogueLT, false, true, true},   // 0 L-table
    {kBuiltUpL, false, true, true},      // 1 L-built-up
    {kCatalogueLT, false, true, true},   // 2 T-table
    {kBuiltUpTI, false, true, true},     // 3 T-built-up
    {kCatalogueF, false, false, false},  // 4 Flatbar-table
    {kBuiltUpF, false, false, false},    // 5 Flatbar-built-up
    {kCatalogueHP, true, true, false},   // 6 HP-table
    {kBuiltUpBox, false, false, true},   // 7 RHS
    {kBuiltUpBox, false, false, true},   // 8 U-profile
    {kBuiltUpTI, false, true, true},     // 9 I-built-up
}};

const PropertyLabels* dialogOf(int profileType) {
  if (profileType < 0 || profileType >= profile_type::kCount) return nullptr;
  return &kDialogs[static_cast<std::size_t>(profileType)];
}

}  // namespace

ProfileDimensions DimensionsOf(const StiffenerCase& c) { return {c.H, c.B, c.tw, c.tf, c.c, c.r}; }

RowCopy ChooseLoadedRow(const CatalogueTable& table, std::int16_t& row) {
  if (table.rows.empty()) return RowCopy::EmptyTable;
  if (row >= 0 && row <= table.lastRowIndex()) return RowCopy::Copied;
  row = 0;
  return RowCopy::FirstRowUsed;
}

std::string RowCopyMessage(RowCopy result, CatalogueKind kind, int storedRow) {
  const std::string file = catalogueSpec(kind).fileName;
  switch (result) {
    case RowCopy::Copied: return {};
    case RowCopy::FirstRowUsed:
      return " Profile row " + std::to_string(storedRow) + " is not in " + file +
             "; the first row is shown instead. ";
    case RowCopy::EmptyTable:
      return " " + file + " holds no profile; the dimensions are left unchanged. ";
  }
  return {};
}

RowCopy CopyCatalogueRow(StiffenerCase& c, const ProfileCatalogue& catalogue, int profileType) {
  const ProfileTypeRow* type = FindProfileType(profileType);
  if (!type || !type->catalogue) return RowCopy::Copied;
  const auto kind = type->catalogue;
  const CatalogueTable& table = catalogue.table(*kind);
  std::int16_t& row = chosenRow(c.catalogueRow, *kind);
  const RowCopy found = ChooseLoadedRow(table, row);
  if (found == RowCopy::EmptyTable) return found;

  CopyRowValues(*kind, table.rows[static_cast<std::size_t>(row)], c, c.A, c.c, c.r);
  return found;
}

void ShowProfileDims(platform::ViewPort& dialog, int profileType, const ProfileDimensions& dims,
                     char decimalSeparator) {
  const PropertyLabels* d = dialogOf(profileType);
  if (!d) return;
  for (const DimensionControl& shown : d->dims)
    dialog.setText(shown.control, platform::formatPattern(dims.*shown.field, shown.pattern, decimalSeparator));
}

void ShowProfileProperties(platform::ViewPort& dialog, int profileType, const StiffenerCase& c,
                           char decimalSeparator) {
  const PropertyLabels* d = dialogOf(profileType);
  if (!d) return;
  auto show = [&](const char* control, double value, const char* pattern) {
    dialog.setText(control, platform::formatPattern(value, pattern, decimalSeparator));
  };
  constexpr const char* kScientific = "0.000E+0";

  if (d->derivedFlange) {
    show("stb", c.B, kOneDecimal);
    show("sttf", c.tf, kOneDecimal);
  }
  show("sta", c.A, kWhole);
  show("stg", c.g, kOneDecimal);
  show("stiy", c.Iy, kScientific);
  if (d->iz) show("stiz", c.Iz, kScientific);

  show("ae", c.Ae, kScientific);
  show("zp", c.zp, kOneDecimal);
  // The plastic neutral axis is measured from the plate's outer face; shown from its mid-plane.
  show("ez", c.zpPl - c.t / 2, kOneDecimal);
  show("iy", c.Ie, kScientific);
  show("wep2", c.Wep, kScientific);
  show("wes2", c.Wes, kScientific);

  // Class numbers are shown as plain numbers.
  dialog.setText("webclass1", platform::generalText(c.WebClassPlateTension, decimalSeparator));
  dialog.setText("webclass2", platform::generalText(c.WebClassPlateCompression, decimalSeparator));
  dialog.setText("webclassn", platform::generalText(c.WebClassAxial, decimalSeparator));
  if (d->flangeClass) dialog.setText("flangeclass1", std::to_string(c.FlangeClass));
}

}  // namespace stiffener
