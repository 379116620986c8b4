#include "girder/engine/dialog_display.h"

#include <array>
#include <cstddef>

#include "platform/core/number_format.h"
#include "stiffener/engine/profile_display.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

namespace type = stiffener::profile_type;

constexpr int kGirderTypes = 9;
constexpr const char* kWhole = "##0";
constexpr const char* kOneDecimal = "##0.0";
constexpr const char* kScientific = "0.000E+0";

bool isGirderType(int code) { return code >= 0 && code < kGirderTypes; }
bool isStiffenerType(int code) { return code >= 0 && code < type::kCount; }

// Which labels of the property and class frames a girder dialog has.
struct GirderLabels {
  bool flangeThickness;  // HP: the equivalent flange thickness stands among the dimensions
  bool iz;
  bool tensionModuli;    // a second Wep/Weg pair for the plate in tension
  bool flangeClass;
};

// Indexed by the girder's ProfileType code.
constexpr std::array<GirderLabels, kGirderTypes> kGirderDialogs = {{
    {false, true, true, true},     // 0 L-table
    {false, true, true, true},     // 1 L-built-up
    {false, true, true, true},     // 2 T-table
    {false, true, true, true},     // 3 T-built-up
    {false, false, false, false},  // 4 Flatbar-table
    {false, false, false, false},  // 5 Flatbar-built-up
    {true, true, false, false},    // 6 HP-table
    {false, false, false, true},   // 7 RHS
    {false, false, false, true},   // 8 U-profile
}};

// A single-precision field is formatted as the single-precision number it holds.
template <class Number>
void show(platform::ViewPort& dialog, const char* control, Number value, const char* pattern, char separator) {
  dialog.setText(control, platform::formatPattern(value, pattern, separator));
}

}  // namespace

bool HasWebClassOption(int girderType) {
  return girderType == type::LTable || girderType == type::LBuiltUp || girderType == type::TTable ||
         girderType == type::TBuiltUp;
}

void ShowGirderProfileDims(platform::ViewPort& dialog, int girderType, const GirderCase& c, char decimalSeparator) {
  if (!isGirderType(girderType)) return;
  const GirderSection& g = c.girder;
  // The labels and boxes are those of the stiffener program's dialogs of the same type.
  stiffener::ShowProfileDims(dialog, girderType, {g.H, g.B, g.tw, g.tf, c.c, c.r}, decimalSeparator);
  // The HP girder also shows the equivalent flange breadth that the profile selection derived.
  if (girderType == type::HPTable) show(dialog, "stb", g.B, kOneDecimal, decimalSeparator);
  if (HasWebClassOption(girderType)) dialog.setChecked(c.WebClass4 == 0 ? "oclassyes" : "oclassno", true);
}

void ShowGirderProfileProperties(platform::ViewPort& dialog, int girderType, const GirderCase& c,
                                 char decimalSeparator) {
  if (!isGirderType(girderType)) return;
  const GirderLabels& labels = kGirderDialogs[static_cast<std::size_t>(girderType)];
  const GirderSection& g = c.girder;
  const char sep = decimalSeparator;

  if (labels.flangeThickness) show(dialog, "sttf", g.tf, kOneDecimal, sep);
  show(dialog, "sta", g.A, kWhole, sep);
  show(dialog, "stg", g.g, kOneDecimal, sep);
  show(dialog, "stiy", g.Iy, kScientific, sep);
  if (labels.iz) show(dialog, "stiz", g.Iz, kScientific, sep);

  show(dialog, "ae", c.Ae, kScientific, sep);
  show(dialog, "zp", c.zp, kOneDecimal, sep);
  // The plastic neutral axis is found from the plate's outer face; shown from its mid-plane.
  show(dialog, "ez", c.zpPlastic - c.t / 2, kOneDecimal, sep);
  show(dialog, "iy", c.Ie, kScientific, sep);
  if (labels.tensionModuli) show(dialog, "wep1", c.WepTension, kScientific, sep);
  show(dialog, "wep2", c.WepCompression, kScientific, sep);
  if (labels.tensionModuli) show(dialog, "weg1", c.WegTension, kScientific, sep);
  show(dialog, "weg2", c.WegCompression, kScientific, sep);

  // Classes are shown as plain numbers.
  dialog.setText("webclass1", platform::generalText(c.webClassMTension, sep));
  dialog.setText("webclass2", platform::generalText(c.webClassMCompression, sep));
  dialog.setText("webclassn", platform::generalText(c.webClassN, sep));
  if (labels.flangeClass) dialog.setText("flangeclass1", std::to_string(c.flangeClass));
}

void ShowStiffenerProfileDims(platform::ViewPort& dialog, int stiffenerType, const GirderCase& c,
                              char decimalSeparator) {
  if (!isStiffenerType(stiffenerType)) return;
  const StiffenerSection& s = c.stiffener;
  stiffener::ShowProfileDims(dialog, stiffenerType, {s.H, s.B, s.tw, s.tf, c.c, c.r}, decimalSeparator);
  // The shared table shows every dimension as a double; the stiffener's flange thickness is a
  // single-precision field and shows as its box rewrites it.
  switch (stiffenerType) {
    case type::LTable:
    case type::TTable: show(dialog, "sttf", s.tf, kOneDecimal, decimalSeparator); break;
    case type::LBuiltUp:
    case type::TBuiltUp:
    case type::IBuiltUp: show(dialog, "isttf", s.tf, kOneDecimal, decimalSeparator); break;
    default: break;
  }
  if (stiffenerType == type::HPTable) {
    // The equivalent flange breadth, and the area with one decimal (the other dialogs show As
    // whole with Is).
    show(dialog, "stb", s.B, kOneDecimal, decimalSeparator);
    show(dialog, "sta", s.As, kOneDecimal, decimalSeparator);
  }
}

void ShowStiffenerAreaIs(platform::ViewPort& dialog, int stiffenerType, const GirderCase& c, char decimalSeparator) {
  if (!isStiffenerType(stiffenerType)) return;
  const StiffenerSection& s = c.stiffener;
  if (stiffenerType == type::HPTable) {
    show(dialog, "stiy", s.Is, kScientific, decimalSeparator);
    show(dialog, "sttf", s.tf, kOneDecimal, decimalSeparator);
    return;
  }
  show(dialog, "sta", s.As, kWhole, decimalSeparator);
  show(dialog, "stiy", s.Is, kScientific, decimalSeparator);
}

}  // namespace girder
