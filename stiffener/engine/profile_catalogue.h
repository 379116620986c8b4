#pragma once
// The four rolled-profile catalogues read at start-up (hprof.dat, lprof.dat, tprof.dat,
// fprof.dat). Every value is single precision, in mm (A in mm2).

#include <array>
#include <cstdint>
#include <vector>

#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

enum class CatalogueKind { HP, L, T, F };

inline constexpr std::array<CatalogueKind, 4> kCatalogueKinds{CatalogueKind::HP, CatalogueKind::L,
                                                              CatalogueKind::T, CatalogueKind::F};

// One row; the first valuesPerRow entries are used (HP: H, tw, c, r, A; L and T: H, B, tw, tf;
// flat bar: H, t).
using CatalogueRow = std::array<float, 5>;

// Copies a row's values into the member that takes them, in the catalogue's column order: its
// dimensions H, B, tw, tf, its area and the HP bulb pair c, r. A flat bar's t is its tw.
template <class Member, class Area, class Bulb>
void CopyRowValues(CatalogueKind kind, const CatalogueRow& v, Member& member, Area& area, Bulb& c, Bulb& r) {
  switch (kind) {
    case CatalogueKind::HP:  // H, tw, c, r, A
      member.H = v[0];
      member.tw = v[1];
      c = v[2];
      r = v[3];
      area = v[4];
      break;
    case CatalogueKind::L:  // H, B, tw, tf
    case CatalogueKind::T:
      member.H = v[0];
      member.B = v[1];
      member.tw = v[2];
      member.tf = v[3];
      break;
    case CatalogueKind::F:  // H, t
      member.H = v[0];
      member.tw = v[1];
      break;
  }
}

struct CatalogueTable {
  int valuesPerRow = 0;
  int maxRows = 0;
  std::vector<CatalogueRow> rows;  // in file order
  int lastRowIndex() const { return static_cast<int>(rows.size()) - 1; }
  bool hasRow(int index) const { return index >= 0 && index < static_cast<int>(rows.size()); }
  // The row at index, or nullptr when the catalogue holds no such row.
  const CatalogueRow* row(int index) const { return hasRow(index) ? &rows[static_cast<std::size_t>(index)] : nullptr; }
};

struct ProfileCatalogue {
  CatalogueTable hp{5, 46, {}};       // H, tw, c, r, A
  CatalogueTable angles{4, 41, {}};   // H, B, tw, tf
  CatalogueTable tees{4, 41, {}};     // H, B, tw, tf
  CatalogueTable flatBars{2, 41, {}}; // H, t

  CatalogueTable& table(CatalogueKind kind);
  const CatalogueTable& table(CatalogueKind kind) const;
};

// What belongs to each catalogue: its file, the prefix of its list entries, its row size.
struct CatalogueSpec {
  CatalogueKind kind;
  const char* fileName;
  const char* designationPrefix;
  int valuesPerRow;
  int maxRows;
};

const CatalogueSpec& catalogueSpec(CatalogueKind kind);

// The chosen row of one catalogue in a member's row-index set.
std::int16_t& chosenRow(CatalogueRowIndex& rows, CatalogueKind kind);
std::int16_t chosenRow(const CatalogueRowIndex& rows, CatalogueKind kind);

}  // namespace stiffener
