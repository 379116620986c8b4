#pragma once
// The catalogue row a member's table type takes its dimensions from.

#include "stiffener/engine/profile_catalogue.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

struct ChosenRow {
  bool tableType = false;                           // the type takes its dimensions from a catalogue
  stiffener::CatalogueKind kind = stiffener::CatalogueKind::L;
  const stiffener::CatalogueRow* row = nullptr;     // null when the chosen row is not loaded
};

inline ChosenRow FindChosenRow(const stiffener::ProfileCatalogue& catalogue,
                               const stiffener::CatalogueRowIndex& rows, int profileType) {
  ChosenRow chosen;
  const stiffener::ProfileTypeRow* type = stiffener::FindProfileType(profileType);
  if (type == nullptr || !type->catalogue) return chosen;
  chosen.tableType = true;
  chosen.kind = *type->catalogue;
  chosen.row = catalogue.table(chosen.kind).row(stiffener::chosenRow(rows, chosen.kind));
  return chosen;
}

}  // namespace girder
