#pragma once
// What the batch readers of the stiffener and the girder program share: a batch input file holds
// one header, then records up to the end of the file. Reading goes into a scratch copy of the
// store; the store changes only when the whole file was read, and a file that is refused says
// why, naming the record at fault. Each program keeps its own header and record format.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/list_file.h"

namespace stiffener::common {

// Why a batch file was not taken. `entry` is the 0-based record at fault, or -1 for the header
// and the file as a whole.
struct DatabaseReadError {
  enum class Kind { MissingFile, Unreadable, Malformed } kind = Kind::Malformed;
  int entry = -1;
  std::string message;  // the text shown to the user
};

// On success the store that replaces the caller's; on failure why the caller keeps its store.
template <class Database>
struct DatabaseReadResult {
  std::optional<Database> database;
  std::optional<DatabaseReadError> error;
};

// The user's words for a value that could not be read.
std::string DescribeReadFault(const platform::FileError& e);

// "entry 3", or "entry 3 (name)" when the record has a name.
std::string BatchEntryName(int index, const std::string& name);

// "Database file not read: <text>."
DatabaseReadError MalformedBatchFile(int entry, const std::string& text);

// A catalogue row must lie in the table that was loaded (rows 0 to lastRow): a row beyond it
// holds no profile. Nothing when the row is in the table.
std::optional<std::string> CatalogueRowOutside(std::int16_t row, int lastRow, const char* file);

// The input file's name without its last three characters, followed by `suffix`.
std::string ListingFileName(const std::string& inputFile, const char* suffix);

// Where a stiffener profile's values of a batch record go.
template <class Dimension>
struct StiffenerProfileFields {
  std::int16_t& rowL;
  std::int16_t& rowT;
  std::int16_t& rowF;
  std::int16_t& rowHP;
  Dimension& H;
  Dimension& B;
  Dimension& tw;
  float& tf;
};

// A stiffener profile's five values in a batch record, laid out alike in the stiffener's and the
// girder's file: a catalogue profile (type 0 L, 2 T, 4 flat bar, 6 HP) gives its row, then four
// values that are dropped; the others drop their first value, then give H, B, tw and tf (1 and
// 3), H and the bar's thickness (5), or H, B and the wall thickness (7 and 8). `readDimension`
// reads H, B and tw and `skip(count)` drops values, each in the program's precision; tf is single
// precision. Any other type reads nothing.
template <class Dimension, class ReadDimension, class Skip>
void ReadStiffenerProfileValues(platform::ListFileReader& in, int type, const StiffenerProfileFields<Dimension>& f,
                                ReadDimension readDimension, Skip skip) {
  switch (type) {
    case 0: f.rowL = in.readInt16(); skip(4); break;
    case 2: f.rowT = in.readInt16(); skip(4); break;
    case 4: f.rowF = in.readInt16(); skip(4); break;
    case 6: f.rowHP = in.readInt16(); skip(4); break;
    case 1:
    case 3:
      skip(1);
      f.H = readDimension();
      f.B = readDimension();
      f.tw = readDimension();
      f.tf = in.readSingle();
      break;
    case 5:
      skip(1);
      f.H = readDimension();
      f.tw = readDimension();  // the bar's thickness is the third profile value
      skip(2);
      break;
    case 7:
    case 8:
      skip(1);
      f.H = readDimension();
      f.B = readDimension();
      f.tw = readDimension();  // wall thickness
      skip(1);
      break;
    default: break;
  }
}

// Reads the header and every record of a batch file into a copy of `previous`: a record starts
// from what `previous` held at its place, for the fields it does not carry. The program's format
// offers
//   void readHeader(ListFileReader&, Header&)
//   std::optional<std::string> readRecord(ListFileReader&, const Header&, Entry&)
//       (what is wrong with the record's profile types, said after the entry's name)
//   const std::string& name(const Entry&)
//   std::optional<std::string> catalogueProblem(const Entry&)
template <class Database, class Format>
DatabaseReadResult<Database> ReadBatchRecords(platform::ListFileReader in, const Database& previous,
                                              const Format& format) {
  using Entry = typename decltype(Database::entries)::value_type;
  Database db = previous;
  try {
    format.readHeader(in, db.header);
  } catch (const platform::FileError& e) {
    return {std::nullopt, MalformedBatchFile(-1, "the header is incomplete: " + DescribeReadFault(e))};
  }

  decltype(Database::entries) read;
  int i = 0;
  while (!in.atEnd()) {
    if (i >= Database::kMaxEntries)
      return {std::nullopt,
              MalformedBatchFile(i, "it holds more than " + std::to_string(Database::kMaxEntries) + " entries")};
    Entry e = i < static_cast<int>(previous.entries.size()) ? previous.entries[static_cast<std::size_t>(i)] : Entry{};
    try {
      if (auto wrongType = format.readRecord(in, db.header, e))
        return {std::nullopt, MalformedBatchFile(i, BatchEntryName(i, format.name(e)) + " " + *wrongType)};
    } catch (const platform::FileError& err) {
      return {std::nullopt, MalformedBatchFile(i, BatchEntryName(i, format.name(e)) + ": " + DescribeReadFault(err))};
    }
    if (auto problem = format.catalogueProblem(e))
      return {std::nullopt, MalformedBatchFile(i, BatchEntryName(i, format.name(e)) + ": " + *problem)};
    read.push_back(std::move(e));
    ++i;
  }
  db.entries = std::move(read);
  db.hasBeenRead = true;
  return {std::move(db), std::nullopt};
}

// The same for a file: one that is missing or cannot be read is refused with its name. The store
// read keeps the file's path (inputFile), beside which its result listing is written.
template <class Database, class Format>
DatabaseReadResult<Database> ReadBatchFile(const std::filesystem::path& path, const Database& previous,
                                           const Format& format) {
  try {
    auto result = ReadBatchRecords(platform::ListFileReader::open(path), previous, format);
    if (result.database) result.database->inputFile = path.string();
    return result;
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::MissingFile)
      return {std::nullopt,
              DatabaseReadError{DatabaseReadError::Kind::MissingFile, -1, "can't find file - " + path.string()}};
    return {std::nullopt,
            DatabaseReadError{DatabaseReadError::Kind::Unreadable, -1, "can't read file - " + path.string()}};
  }
}

}  // namespace stiffener::common
