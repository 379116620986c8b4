#pragma once
// The ten cross-section types of a stiffener (`ProfileType` codes 0 to 9; girders use 0 to 8):
// their menu item, their dialog, what kind of section they are and the catalogue they come from.

#include <array>
#include <cstdint>
#include <optional>

#include "stiffener/engine/profile_catalogue.h"

namespace stiffener {

namespace profile_type {
inline constexpr std::int16_t LTable = 0;
inline constexpr std::int16_t LBuiltUp = 1;
inline constexpr std::int16_t TTable = 2;
inline constexpr std::int16_t TBuiltUp = 3;
inline constexpr std::int16_t FlatBarTable = 4;
inline constexpr std::int16_t FlatBarBuiltUp = 5;
inline constexpr std::int16_t HPTable = 6;
inline constexpr std::int16_t RHS = 7;
inline constexpr std::int16_t UProfile = 8;
inline constexpr std::int16_t IBuiltUp = 9;
inline constexpr int kCount = 10;
}  // namespace profile_type

enum class SectionShape { Angle, Tee, FlatBar, BulbFlat, RectangularHollow, UProfile, IProfile };

// The dimensions a type's dialog gives the case (typed or copied from a catalogue row).
enum ProfileDimension : unsigned {
  kDimH = 1u << 0,
  kDimB = 1u << 1,
  kDimTw = 1u << 2,  // the wall thickness t of RHS and U profiles
  kDimTf = 1u << 3,
  kDimC = 1u << 4,
  kDimR = 1u << 5,
  kDimA = 1u << 6,
};

struct ProfileTypeRow {
  std::int16_t code;
  const char* menuItem;       // control name of the "&Stiffener profile" menu item
  const char* menuCaption;
  const char* dialog;         // name of the profile dialog
  const char* dialogCaption;
  const char* kind;           // what the section is, in words
  SectionShape shape;
  std::optional<CatalogueKind> catalogue;  // none for built-up types
  unsigned dimensions;                     // ProfileDimension flags
};

// The rows in code order (the menu's order).
const std::array<ProfileTypeRow, profile_type::kCount>& ProfileTypeTable();

// The row of a code, or nullptr for a code outside 0 to 9.
const ProfileTypeRow* FindProfileType(int code);

}  // namespace stiffener
