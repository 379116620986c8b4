#include "stiffener/app/tavro/batch_database.h"

#include <filesystem>

#include "platform/core/list_file.h"

namespace stiffener {

namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::ListFileReader;

// Values per record that are read and dropped still have to be numbers.
void skipNumbers(ListFileReader& in, int count) {
  for (int i = 0; i < count; ++i) in.readSingle();
}

struct CatalogueCheck {
  const CatalogueTable& table;
  const char* file;
};

// A catalogue row must lie in the table that was loaded: a row above it holds no profile.
std::optional<std::string> rowOutside(std::int16_t row, const CatalogueCheck& check) {
  const int last = check.table.lastRowIndex();
  if (row >= 0 && row <= last) return std::nullopt;
  return "catalogue row " + std::to_string(row) + " is not in " + check.file + " (rows 0 to " +
         std::to_string(last) + ")";
}

void readProfileNumbers(ListFileReader& in, StiffenerDatabaseEntry& e) {
  switch (e.ProfileType) {
    case 0: e.rowL = in.readInt16(); skipNumbers(in, 4); break;
    case 2: e.rowT = in.readInt16(); skipNumbers(in, 4); break;
    case 4: e.rowF = in.readInt16(); skipNumbers(in, 4); break;
    case 6: e.rowHP = in.readInt16(); skipNumbers(in, 4); break;
    case 1:
    case 3:
      skipNumbers(in, 1);
      e.H = in.readSingle();
      e.B = in.readSingle();
      e.tw = in.readSingle();
      e.tf = in.readSingle();
      break;
    case 5:
      skipNumbers(in, 1);
      e.H = in.readSingle();
      e.tw = in.readSingle();  // the bar's thickness is the third profile number
      skipNumbers(in, 2);
      break;
    case 7:
    case 8:
      skipNumbers(in, 1);
      e.H = in.readSingle();
      e.B = in.readSingle();
      e.tw = in.readSingle();  // wall thickness
      skipNumbers(in, 1);
      break;
    default: break;  // checked by the caller before
  }
}

void readBucklingNumbers(ListFileReader& in, const DatabaseHeader& h, StiffenerDatabaseEntry& e) {
  if (h.Sniped != 0 && h.ManualSniped != 0) {
    e.lk = in.readSingle();
    e.mfSniped = in.readSingle();
    skipNumbers(in, 1);
  } else if (h.Sniped == 0 && h.ManualContinuous != 0) {
    e.lk = in.readSingle();
    e.mfContinuous = in.readSingle();
    e.ms = in.readSingle();
  } else {
    skipNumbers(in, 3);
  }
}

void readGeometryAndStresses(ListFileReader& in, StiffenerDatabaseEntry& e) {
  for (float* field : {&e.l, &e.Lg, &e.t, &e.s1, &e.s2, &e.lv1, &e.lv2, &e.lt, &e.Sigx1, &e.Sigx2,
                       &e.Sigy1, &e.Sigy3, &e.Tau, &e.psd})
    *field = in.readSingle();
}

void readHeader(ListFileReader& in, DatabaseHeader& h) {
  h.project = in.readText();
  skipNumbers(in, 1);
  h.fyp = in.readNumber();
  h.fys = in.readNumber();
  h.E = in.readNumber();
  h.gm = in.readSingle();
  h.ZStarOptimize = in.readNumber();
  h.OnlyMomentCheck = in.readNumber();
  h.Sniped = in.readInt16();
  if (h.Sniped != 0)
    h.ManualSniped = in.readInt16();
  else
    h.ManualContinuous = in.readNumber();
}

std::string describe(const FileError& e) {
  switch (e.kind()) {
    case FileErrorKind::PrematureEnd: return "the file ends before all its values were read";
    case FileErrorKind::BadNumber: return "a value that should be a number is not one";
    case FileErrorKind::OutOfRange: return "a value is out of range";
    case FileErrorKind::MissingFile:
    case FileErrorKind::CannotRead:
    case FileErrorKind::NotFinite: break;  // its own text says it
  }
  return e.what();
}

std::string entryName(int index, const std::string& ident) {
  std::string name = "entry " + std::to_string(index + 1);
  if (!ident.empty()) name += " (" + ident + ")";
  return name;
}

DatabaseReadError malformed(int entry, const std::string& text) {
  return {DatabaseReadError::Kind::Malformed, entry, "Database file not read: " + text + "."};
}

DatabaseReadResult readAll(ListFileReader in, const StiffenerDatabase& previous, const ProfileCatalogue& catalogue) {
  StiffenerDatabase db = previous;
  try {
    readHeader(in, db.header);
  } catch (const FileError& e) {
    return {std::nullopt, malformed(-1, "the header is incomplete: " + describe(e))};
  }

  std::vector<StiffenerDatabaseEntry> read;
  int i = 0;
  while (!in.atEnd()) {
    if (i >= StiffenerDatabase::kMaxEntries)
      return {std::nullopt, malformed(i, "it holds more than " + std::to_string(StiffenerDatabase::kMaxEntries) +
                                             " entries")};
    StiffenerDatabaseEntry e = i < previous.EntryCount() ? previous.entries[i] : StiffenerDatabaseEntry{};
    try {
      e.ident = in.readText();
      e.ProfileType = in.readInt16();
      if (e.ProfileType < 0 || e.ProfileType > 8)
        return {std::nullopt, malformed(i, entryName(i, e.ident) + " has the profile type " +
                                               std::to_string(e.ProfileType) + ", not one of 0 to 8")};
      readProfileNumbers(in, e);
      readBucklingNumbers(in, db.header, e);
      readGeometryAndStresses(in, e);
    } catch (const FileError& err) {
      return {std::nullopt, malformed(i, entryName(i, e.ident) + ": " + describe(err))};
    }
    std::optional<std::string> outside;
    switch (e.ProfileType) {
      case 0: outside = rowOutside(e.rowL, {catalogue.angles, "lprof.dat"}); break;
      case 2: outside = rowOutside(e.rowT, {catalogue.tees, "tprof.dat"}); break;
      case 4: outside = rowOutside(e.rowF, {catalogue.flatBars, "fprof.dat"}); break;
      case 6: outside = rowOutside(e.rowHP, {catalogue.hp, "hprof.dat"}); break;
      default: break;
    }
    if (outside) return {std::nullopt, malformed(i, entryName(i, e.ident) + ": " + *outside)};
    read.push_back(std::move(e));
    ++i;
  }
  db.entries = std::move(read);
  db.hasBeenRead = true;
  return {std::move(db), std::nullopt};
}

}  // namespace

DatabaseReadResult ReadInputDatabase(const std::filesystem::path& path, const StiffenerDatabase& previous,
                                     const ProfileCatalogue& catalogue) {
  try {
    return readAll(ListFileReader::open(path), previous, catalogue);
  } catch (const FileError& e) {
    if (e.kind() == FileErrorKind::MissingFile)
      return {std::nullopt, DatabaseReadError{DatabaseReadError::Kind::MissingFile, -1,
                                              "can't find file - " + path.string()}};
    return {std::nullopt, DatabaseReadError{DatabaseReadError::Kind::Unreadable, -1,
                                            "can't read file - " + path.string()}};
  }
}

DatabaseReadResult ReadInputDatabaseText(const std::string& text, const StiffenerDatabase& previous,
                                         const ProfileCatalogue& catalogue) {
  return readAll(ListFileReader::fromText(text), previous, catalogue);
}

std::string ResultListingName(const std::string& inputFile) {
  const std::size_t keep = inputFile.size() >= 3 ? inputFile.size() - 3 : 0;
  return inputFile.substr(0, keep) + "tao";
}

}  // namespace stiffener
