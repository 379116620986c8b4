#pragma once
// Loading the rolled-profile catalogues, the designations of their rows and the lists of the
// catalogue dialogs.
//
// The generic forms take the folder, the tables, the chosen row and the dialog as arguments so
// that the girder program serves its girder and its stiffener dialogs with them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/engine/profile_catalogue.h"
#include "stiffener/engine/stiffener_session.h"
#include "stiffener/engine/table_read_result.h"

namespace stiffener {

// Reads a catalogue file into table, replacing what it held: the values one after the other,
// each row the next valuesPerRow of them, so the row structure does not depend on the lines.
// Every value must be a number above 0, and an HP row's bulb must give an equivalent flange
// (c + tw - 0.5 r > tw and A > H tw). A bad value, a file ending inside a row or more rows than
// the table holds give a Partial result that keeps the complete rows read before the problem.
TableReadResult LoadCatalogueTable(const std::filesystem::path& file, CatalogueKind kind, CatalogueTable& table);

// Loads folder/<the kind's file> into its table of catalogue and reports any problem through
// notifier (may be null). Returns false when the file is missing: the program cannot start.
bool LoadProfileTable(const std::filesystem::path& folder, CatalogueKind kind, ProfileCatalogue& catalogue,
                      platform::Notifier* notifier);

// The stiffener program's start-up: HP, L, T and flat bars from AppFolder, in that order.
// Returns false at the first missing file (its message has been shown).
bool LoadProfileTables(StiffenerSession& session);

// The list entry of a row: the prefix and the values in the general single-precision text form,
// joined by "x" ("HP200x9", "L150x90x10x12", "T200x100x8x12.5", "Fb100x8").
std::string CatalogueDesignation(CatalogueKind kind, const CatalogueRow& row, char decimalSeparator);

enum class ComboSelection {
  ByPosition,        // the entry at the chosen row
  FirstWithSameText, // the first entry whose text equals the chosen row's (the girder's dialogs)
};

struct ComboFill {
  int selected = -1;               // the entry selected; -1 when the catalogue is empty
  bool chosenRowOutside = false;   // the chosen row is not in the catalogue: the first is shown
};

// Refills the dialog's list with one entry per catalogue row and selects the chosen row. Runs no
// click step: a caller that wants one runs it after this.
ComboFill FillProfileCombo(platform::ViewPort& dialog, const CatalogueTable& table, CatalogueKind kind,
                           std::int16_t chosenRow, char decimalSeparator,
                           ComboSelection selection = ComboSelection::ByPosition, std::string_view list = "cbo");

// The stiffener program's filler: the kind's table and the case's chosen row of it.
ComboFill FillProfileCombo(const StiffenerSession& session, CatalogueKind kind, platform::ViewPort& dialog);

}  // namespace stiffener
