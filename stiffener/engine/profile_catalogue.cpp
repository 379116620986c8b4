#include "stiffener/engine/profile_catalogue.h"

namespace stiffener {

namespace {
constexpr std::array<CatalogueSpec, 4> kSpecs{{
    {CatalogueKind::HP, "hprof.dat", "HP", 5, 46},
    {CatalogueKind::L, "lprof.dat", "L", 4, 41},
    {CatalogueKind::T, "tprof.dat", "T", 4, 41},
    {CatalogueKind::F, "fprof.dat", "Fb", 2, 41},
}};
}  // namespace

const CatalogueSpec& catalogueSpec(CatalogueKind kind) { return kSpecs[static_cast<std::size_t>(kind)]; }

CatalogueTable& ProfileCatalogue::table(CatalogueKind kind) {
  switch (kind) {
    case CatalogueKind::HP: return hp;
    case CatalogueKind::L: return angles;
    case CatalogueKind::T: return tees;
    case CatalogueKind::F: return flatBars;
  }
  return hp;
}

const CatalogueTable& ProfileCatalogue::table(CatalogueKind kind) const {
  return const_cast<ProfileCatalogue*>(this)->table(kind);
}

std::int16_t& chosenRow(CatalogueRowIndex& rows, CatalogueKind kind) {
  switch (kind) {
    case CatalogueKind::HP: return rows.HP;
    case CatalogueKind::L: return rows.L;
    case CatalogueKind::T: return rows.T;
    case CatalogueKind::F: return rows.F;
  }
  return rows.HP;
}

std::int16_t chosenRow(const CatalogueRowIndex& rows, CatalogueKind kind) {
  return chosenRow(const_cast<CatalogueRowIndex&>(rows), kind);
}

}  // namespace stiffener
