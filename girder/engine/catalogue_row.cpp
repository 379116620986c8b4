#include "girder/engine/catalogue_row.h"

namespace girder {

std::string RowOutsideText(const char* member, const ChosenRow& chosen, const stiffener::ProfileCatalogue& catalogue) {
  const int lastRow = catalogue.table(chosen.kind).lastRowIndex();
  const std::string rows = lastRow < 0 ? "it holds no rows" : "rows 0 to " + std::to_string(lastRow);
  return std::string("the ") + member + "'s profile row " + std::to_string(chosen.index) + " is not in " +
         stiffener::catalogueSpec(chosen.kind).fileName + " (" + rows + ")";
}

std::string OpenedFileRowNote(const GirderCase& c, const stiffener::ProfileCatalogue& catalogue) {
  struct Member {
    const char* name;
    const stiffener::CatalogueRowIndex& rows;
    int type;
  };
  const Member members[] = {{"girder", c.girder.catalogueRow, c.girderType},
                            {"stiffener", c.stiffener.catalogueRow, c.stiffenerType}};
  std::string note;
  for (const Member& member : members) {
    const ChosenRow chosen = FindChosenRow(catalogue, member.rows, member.type);
    if (!chosen.tableType || chosen.row != nullptr || chosen.kind == stiffener::CatalogueKind::HP) continue;
    std::string text = RowOutsideText(member.name, chosen, catalogue) + ": the " + member.name +
                       " is checked with the dimensions the file holds.";
    text[0] = 'T';
    if (!note.empty()) note += "\n\n";
    note += text;
  }
  return note;
}

}  // namespace girder
