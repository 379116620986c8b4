#include "stiffener/engine/profile_catalogue_io.h"

#include <optional>

#include "platform/core/list_file.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/data_file_messages.h"

namespace stiffener {

namespace {

// Why a complete row cannot be used, or nullptr when it can.
const char* rowProblem(CatalogueKind kind, const CatalogueRow& row, int valuesPerRow) {
  for (int i = 0; i < valuesPerRow; ++i) {
    if (!(row[static_cast<std::size_t>(i)] > 0)) return "a dimension is not above 0";
  }
  if (kind == CatalogueKind::HP) {
    const double H = row[0], tw = row[1], c = row[2], r = row[3], A = row[4];
    if (!(c - 0.5 * r > 0) || !(A > H * tw)) {
      return "the bulb gives no equivalent flange (c - 0.5 r must be above 0 and A above H x tw)";
    }
  }
  return nullptr;
}

}  // namespace

TableReadResult LoadCatalogueTable(const std::filesystem::path& file, CatalogueKind kind, CatalogueTable& table) {
  const CatalogueSpec& spec = catalogueSpec(kind);
  table.valuesPerRow = spec.valuesPerRow;
  table.maxRows = spec.maxRows;
  table.rows.clear();
  const std::string name = file.filename().string();

  std::optional<platform::FreeFormatNumberReader> reader;
  try {
    reader.emplace(platform::FreeFormatNumberReader::open(file));
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::MissingFile) return {TableReadResult::Status::Missing, MissingFileMessage(file)};
    return {TableReadResult::Status::Partial, UnreadableFileMessage(name, e.what(), kCatalogueRows)};
  }

  auto bad = [&](std::string_view reason) {
    return TableReadResult{TableReadResult::Status::Partial,
                           BadRowMessage(name, static_cast<int>(table.rows.size()) + 1, reason, kCatalogueRows)};
  };
  try {
    while (!reader->atEnd()) {
      if (static_cast<int>(table.rows.size()) == spec.maxRows) {
        return {TableReadResult::Status::Partial, TooManyRowsMessage(name, spec.maxRows, kCatalogueRows)};
      }
      CatalogueRow row{};
      for (int i = 0; i < spec.valuesPerRow; ++i) {
        // A value beyond single precision is out of range (FileError).
        row[static_cast<std::size_t>(i)] = reader->nextSingle();
      }
      if (const char* problem = rowProblem(kind, row, spec.valuesPerRow)) return bad(problem);
      table.rows.push_back(row);
    }
  } catch (const platform::FileError& e) {
    return bad(ReadFailureReason(e.kind()));
  }
  // An empty catalogue leaves its dialogs with nothing to choose: said at start-up as a short one.
  if (table.rows.empty()) return bad(ReadFailureReason(platform::FileErrorKind::PrematureEnd));
  return {};
}

bool LoadProfileTable(const std::filesystem::path& folder, CatalogueKind kind, ProfileCatalogue& catalogue,
                      platform::Notifier* notifier) {
  const TableReadResult result =
      LoadCatalogueTable(folder / catalogueSpec(kind).fileName, kind, catalogue.table(kind));
  if (!result.complete() && notifier) notifier->show(result.message);
  return !result.missing();
}

bool LoadProfileTables(StiffenerSession& session) {
  const std::filesystem::path folder(session.AppFolder);
  for (CatalogueKind kind : kCatalogueKinds) {
    if (!LoadProfileTable(folder, kind, session.catalogue, session.notifier)) return false;
  }
  return true;
}

std::string CatalogueDesignation(CatalogueKind kind, const CatalogueRow& row, char decimalSeparator) {
  const CatalogueSpec& spec = catalogueSpec(kind);
  // HP rows carry c, r and A after H and tw; only H and tw name the profile.
  const int named = kind == CatalogueKind::HP ? 2 : spec.valuesPerRow;
  std::string text = spec.designationPrefix;
  for (int i = 0; i < named; ++i) {
    if (i > 0) text += 'x';
    text += platform::generalText(row[static_cast<std::size_t>(i)], decimalSeparator);
  }
  return text;
}

ComboFill FillProfileCombo(platform::ViewPort& dialog, const CatalogueTable& table, CatalogueKind kind,
                           std::int16_t chosenRow, char decimalSeparator, ComboSelection selection,
                           std::string_view list) {
  std::vector<std::string> entries;
  entries.reserve(table.rows.size());
  for (const CatalogueRow& row : table.rows) entries.push_back(CatalogueDesignation(kind, row, decimalSeparator));
  dialog.fillList(list, entries);

  ComboFill fill;
  if (entries.empty()) {
    fill.chosenRowOutside = true;
    dialog.selectListIndex(list, -1);
    return fill;
  }
  fill.chosenRowOutside = !table.hasRow(chosenRow);
  fill.selected = fill.chosenRowOutside ? 0 : chosenRow;
  if (selection == ComboSelection::FirstWithSameText) {
    const std::string& text = entries[static_cast<std::size_t>(fill.selected)];
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] == text) {
        fill.selected = static_cast<int>(i);
        break;
      }
    }
  }
  dialog.selectListIndex(list, fill.selected);
  return fill;
}

ComboFill FillProfileCombo(const StiffenerSession& session, CatalogueKind kind, platform::ViewPort& dialog) {
  return FillProfileCombo(dialog, session.catalogue.table(kind), kind, chosenRow(session.record.catalogueRow, kind),
                          session.decimalSeparator());
}

}  // namespace stiffener
