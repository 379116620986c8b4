#include "girder/app/durva/batch_database.h"

#include "platform/core/list_file.h"

namespace durva {

namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::ListFileReader;
using stiffener::CatalogueTable;

// Values of a record that are read and dropped still have to be numbers.
void skipNumbers(ListFileReader& in, int count) {
  for (int i = 0; i < count; ++i) in.readNumber();
}

void readHeader(ListFileReader& in, GirderDatabaseHeader& h) {
  h.title = in.readText();
  skipNumbers(in, 1);
  h.fyp = in.readNumber();
  h.fyg = in.readNumber();
  h.E = in.readNumber();
  h.gm = in.readSingle();
  h.ZStarOptimize = in.readNumber();
  h.EffectiveWidthMethod = in.readInt16();
  h.Sniped = in.readNumber();
  // Only the flag of the header's own kind of girder is in the file.
  if (h.Sniped == 0)
    h.ManualContinuous = in.readNumber();
  else
    h.ManualSniped = in.readInt16();
}

// The girder's values: six for every type but the T-table, which carries its web-class flag a
// second time as a seventh value (the second one counts).
void readGirderValues(ListFileReader& in, GirderDatabaseEntry& e) {
  switch (e.girderType) {
    case 0:
      e.girderRowL = in.readInt16();
      e.webClassFlag = in.readInt16();
      skipNumbers(in, 4);
      break;
    case 2:
      e.girderRowT = in.readInt16();
      e.webClassFlag = in.readInt16();
      skipNumbers(in, 4);
      e.webClassFlag = in.readInt16();
      break;
    case 1:
    case 3:
      skipNumbers(in, 1);
      e.girderH = in.readNumber();
      e.girderB = in.readNumber();
      e.girderTw = in.readNumber();
      e.girderTf = in.readSingle();
      e.webClassFlag = in.readInt16();
      break;
    case 4:
      e.girderRowF = in.readInt16();
      skipNumbers(in, 5);
      break;
    case 5:
      skipNumbers(in, 1);
      e.girderH = in.readNumber();
      e.girderTw = in.readNumber();
      skipNumbers(in, 3);
      break;
    case 6:
      e.girderRowHP = in.readInt16();
      skipNumbers(in, 5);
      break;
    case 7:
    case 8:
      skipNumbers(in, 1);
      e.girderH = in.readNumber();
      e.girderB = in.readNumber();
      e.girderTw = in.readNumber();  // wall thickness
      skipNumbers(in, 2);
      break;
    default: break;  // checked by the caller before
  }
}

// The stiffener's values: five for every type, none for the built-up I.
void readStiffenerValues(ListFileReader& in, GirderDatabaseEntry& e) {
  switch (e.stiffenerType) {
    case 0: e.stiffenerRowL = in.readInt16(); skipNumbers(in, 4); break;
    case 2: e.stiffenerRowT = in.readInt16(); skipNumbers(in, 4); break;
    case 4: e.stiffenerRowF = in.readInt16(); skipNumbers(in, 4); break;
    case 6: e.stiffenerRowHP = in.readInt16(); skipNumbers(in, 4); break;
    case 1:
    case 3:
      skipNumbers(in, 1);
      e.stiffenerH = in.readNumber();
      e.stiffenerB = in.readNumber();
      e.stiffenerTw = in.readNumber();
      e.stiffenerTf = in.readSingle();
      break;
    case 5:
      skipNumbers(in, 1);
      e.stiffenerH = in.readNumber();
      e.stiffenerTw = in.readNumber();
      skipNumbers(in, 2);
      break;
    case 7:
    case 8:
      skipNumbers(in, 1);
      e.stiffenerH = in.readNumber();
      e.stiffenerB = in.readNumber();
      e.stiffenerTw = in.readNumber();  // wall thickness
      skipNumbers(in, 1);
      break;
    default: break;  // 9, the built-up I, carries none
  }
}

// lk, mf, ms are always present; they are kept only where the header asks for each record's own.
void readBucklingValues(ListFileReader& in, const GirderDatabaseHeader& h, GirderDatabaseEntry& e) {
  const float lk = in.readSingle();
  const float mf = in.readSingle();
  const float ms = in.readSingle();
  if (h.Sniped == 0 && h.ManualContinuous != 0) {
    e.lk = lk;
    e.mfContinuous = mf;
    e.ms = ms;
  } else if (h.Sniped != 0 && h.ManualSniped != 0) {
    e.lk = lk;
    e.mfSniped = mf;
  }
}

void readGeometryAndLoads(ListFileReader& in, GirderDatabaseEntry& e) {
  for (float* field : {&e.l1, &e.l2, &e.Lg, &e.Lt, &e.s, &e.t, &e.ng, &e.Sigx1, &e.Sigx3, &e.Sigy, &e.Tau, &e.psd,
                       &e.M1, &e.M2, &e.V1})
    *field = in.readSingle();
}

std::string describe(const FileError& e) {
  switch (e.kind()) {
    case FileErrorKind::PrematureEnd: return "the file ends before all its values were read";
    case FileErrorKind::BadNumber: return "a value that should be a number is not one";
    case FileErrorKind::OutOfRange: return "a value is out of range";
    default: break;
  }
  return e.what();
}

std::string entryName(int index, const std::string& name) {
  std::string text = "entry " + std::to_string(index + 1);
  if (!name.empty()) text += " (" + name + ")";
  return text;
}

DatabaseReadError malformed(int entry, const std::string& text) {
  return {DatabaseReadError::Kind::Malformed, entry, "Database file not read: " + text + "."};
}

// A catalogue row must lie in the table that was loaded: a row beyond it holds no profile.
std::optional<std::string> rowOutside(const char* member, std::int16_t row, const CatalogueTable& table,
                                      const char* file) {
  const int last = table.lastRowIndex();
  if (row >= 0 && row <= last) return std::nullopt;
  return std::string(member) + " catalogue row " + std::to_string(row) + " is not in " + file + " (rows 0 to " +
         std::to_string(last) + ")";
}

std::optional<std::string> catalogueProblem(const GirderDatabaseEntry& e, const stiffener::ProfileCatalogue& c) {
  std::optional<std::string> outside;
  switch (e.girderType) {
    case 0: outside = rowOutside("the girder's", e.girderRowL, c.angles, "lprof.dat"); break;
    case 2: outside = rowOutside("the girder's", e.girderRowT, c.tees, "tprof.dat"); break;
    case 4: outside = rowOutside("the girder's", e.girderRowF, c.flatBars, "fprof.dat"); break;
    case 6: outside = rowOutside("the girder's", e.girderRowHP, c.hp, "hprof.dat"); break;
    default: break;
  }
  if (outside) return outside;
  switch (e.stiffenerType) {
    case 0: return rowOutside("the stiffener's", e.stiffenerRowL, c.angles, "lprof.dat");
    case 2: return rowOutside("the stiffener's", e.stiffenerRowT, c.tees, "tprof.dat");
    case 4: return rowOutside("the stiffener's", e.stiffenerRowF, c.flatBars, "fprof.dat");
    case 6: return rowOutside("the stiffener's", e.stiffenerRowHP, c.hp, "hprof.dat");
    default: return std::nullopt;
  }
}

DatabaseReadResult readAll(ListFileReader in, const GirderDatabase& previous,
                           const stiffener::ProfileCatalogue& catalogue) {
  GirderDatabase db = previous;
  try {
    readHeader(in, db.header);
  } catch (const FileError& e) {
    return {std::nullopt, malformed(-1, "the header is incomplete: " + describe(e))};
  }

  std::vector<GirderDatabaseEntry> read;
  int i = 0;
  while (!in.atEnd()) {
    if (i >= GirderDatabase::kMaxEntries)
      return {std::nullopt,
              malformed(i, "it holds more than " + std::to_string(GirderDatabase::kMaxEntries) + " entries")};
    GirderDatabaseEntry e = i < previous.entryCount() ? previous.entries[static_cast<std::size_t>(i)]
                                                      : GirderDatabaseEntry{};
    try {
      e.name = in.readText();
      e.girderType = in.readInt16();
      if (e.girderType < 0 || e.girderType > 8)
        return {std::nullopt, malformed(i, entryName(i, e.name) + " has the girder profile type " +
                                               std::to_string(e.girderType) + ", not one of 0 to 8")};
      readGirderValues(in, e);
      readBucklingValues(in, db.header, e);
      e.stiffenerType = in.readInt16();
      if (e.stiffenerType < 0 || e.stiffenerType > 9)
        return {std::nullopt, malformed(i, entryName(i, e.name) + " has the stiffener profile type " +
                                               std::to_string(e.stiffenerType) + ", not one of 0 to 9")};
      readStiffenerValues(in, e);
      readGeometryAndLoads(in, e);
    } catch (const FileError& err) {
      return {std::nullopt, malformed(i, entryName(i, e.name) + ": " + describe(err))};
    }
    if (auto problem = catalogueProblem(e, catalogue))
      return {std::nullopt, malformed(i, entryName(i, e.name) + ": " + *problem)};
    read.push_back(std::move(e));
    ++i;
  }
  db.entries = std::move(read);
  db.hasBeenRead = true;
  return {std::move(db), std::nullopt};
}

}  // namespace

DatabaseReadResult ReadInputDatabase(const std::filesystem::path& path, const GirderDatabase& previous,
                                     const stiffener::ProfileCatalogue& catalogue) {
  try {
    auto result = readAll(ListFileReader::open(path), previous, catalogue);
    if (result.database) result.database->inputFile = path.string();
    return result;
  } catch (const FileError& e) {
    if (e.kind() == FileErrorKind::MissingFile)
      return {std::nullopt,
              DatabaseReadError{DatabaseReadError::Kind::MissingFile, -1, "can't find file - " + path.string()}};
    return {std::nullopt,
            DatabaseReadError{DatabaseReadError::Kind::Unreadable, -1, "can't read file - " + path.string()}};
  }
}

DatabaseReadResult ReadInputDatabaseText(const std::string& text, const GirderDatabase& previous,
                                         const stiffener::ProfileCatalogue& catalogue) {
  return readAll(ListFileReader::fromText(text), previous, catalogue);
}

std::string ResultListingName(const std::string& inputFile) {
  const std::size_t keep = inputFile.size() >= 3 ? inputFile.size() - 3 : 0;
  return inputFile.substr(0, keep) + "duo";
}

}  // namespace durva
