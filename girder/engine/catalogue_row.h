#pragma once
// The catalogue row a member's table type takes its dimensions from, and what is said when the
// catalogue does not hold it.

#include <string>

#include "girder/engine/girder_case.h"
#include "stiffener/engine/profile_catalogue.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

struct ChosenRow {
  bool tableType = false;                           // the type takes its dimensions from a catalogue
  stiffener::CatalogueKind kind = stiffener::CatalogueKind::L;
  int index = 0;                                    // the member's chosen row of that catalogue
  const stiffener::CatalogueRow* row = nullptr;     // null when the chosen row is not loaded
};

inline ChosenRow FindChosenRow(const stiffener::ProfileCatalogue& catalogue,
                               const stiffener::CatalogueRowIndex& rows, int profileType) {
  ChosenRow chosen;
  const stiffener::ProfileTypeRow* type = stiffener::FindProfileType(profileType);
  if (type == nullptr || !type->catalogue) return chosen;
  chosen.tableType = true;
  chosen.kind = *type->catalogue;
  chosen.index = stiffener::chosenRow(rows, chosen.kind);
  chosen.row = catalogue.table(chosen.kind).row(chosen.index);
  return chosen;
}

// "the girder's profile row 99 is not in lprof.dat (rows 0 to 40)", for a chosen row of a table
// type that the loaded catalogue lacks; member is "girder" or "stiffener".
std::string RowOutsideText(const char* member, const ChosenRow& chosen, const stiffener::ProfileCatalogue& catalogue);

// What opening a project file says of the rows its members' types use, one paragraph per member
// (girder, then stiffener) whose L, T or flat-bar row is not in its catalogue: that member is
// checked with the dimensions the file holds. An HP row outside is said by the check, which
// cannot run without the bulb's values. Empty when the catalogues hold every row used.
std::string OpenedFileRowNote(const GirderCase& c, const stiffener::ProfileCatalogue& catalogue);

}  // namespace girder
