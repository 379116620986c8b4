#include "stiffener/engine/profile_type.h"

namespace stiffener {

namespace {
constexpr unsigned kWebAndFlange = kDimH | kDimB | kDimTw | kDimTf;
constexpr unsigned kBox = kDimH | kDimB | kDimTw;

constexpr std::array<ProfileTypeRow, profile_type::kCount> kRows{{
    {0, "mnustiffl", "&L-table", "stiffl", "L-table", "rolled angle from the catalogue",
     SectionShape::Angle, CatalogueKind::L, kWebAndFlange},
    {1, "mnustifflb", "L-built-up", "stifflb", "L-built-up", "built-up angle", SectionShape::Angle,
     std::nullopt, kWebAndFlange},
    {2, "mnustifft", "&T-table", "stifft", "T-table", "rolled T from the catalogue", SectionShape::Tee,
     CatalogueKind::T, kWebAndFlange},
    {3, "mnustifftb", "T-built-up", "stifftb", "T-built-up", "built-up T", SectionShape::Tee,
     std::nullopt, kWebAndFlange},
    {4, "mnustifff", "&Flatbar-table", "stifff", "Flatbar-table", "flat bar from the catalogue",
     SectionShape::FlatBar, CatalogueKind::F, kDimH | kDimTw},
    {5, "mnustifffb", "Flatbar-built-up", "stifffb", "Flatbar-built-up", "built-up flat bar",
     SectionShape::FlatBar, std::nullopt, kDimH | kDimTw},
    {6, "mnustiffhp", "&HP-table", "stiffhp", "HP-table", "HP bulb profile from the catalogue",
     SectionShape::BulbFlat, CatalogueKind::HP, kDimH | kDimTw | kDimC | kDimR | kDimA},
    {7, "mnustiffrhs", "&RHS", "stiffrhs", "RHS", "rectangular hollow section",
     SectionShape::RectangularHollow, std::nullopt, kBox},
    {8, "mnustiffusp", "&U-profile", "stiffusp", "U-profile", "U profile", SectionShape::UProfile,
     std::nullopt, kBox},
    {9, "mnustiffib", "I-built-up", "stiffib", "I-built-up", "built-up I", SectionShape::IProfile,
     std::nullopt, kWebAndFlange},
}};
}  // namespace

const std::array<ProfileTypeRow, profile_type::kCount>& ProfileTypeTable() { return kRows; }

const ProfileTypeRow* FindProfileType(int code) {
  if (code < 0 || code >= profile_type::kCount) return nullptr;
  return &kRows[static_cast<std::size_t>(code)];
}

}  // namespace stiffener
