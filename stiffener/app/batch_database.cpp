/*
 * Reads a batch input into a new store by handing the common batch reader a TaiFormat, which knows
 * the layout of the header and of one record. The layout is purely positional: each read takes the
 * next value, so the order of the reads is the file format. The header is needed to read the
 * records, because its flags decide which buckling values are kept. Reading from a path and from
 * text share the same format.
 */
#include "stiffener/app/batch_database.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/list_file.h"

namespace stiffener {

namespace {

using platform::ListFileReader;

// Values per record that are read and dropped still have to be numbers.
void skipNumbers(ListFileReader& in, int count) {
  for (int i = 0; i < count; ++i) in.readSingle();
}

// The profile type was checked before: 0 to 8.
void readProfileNumbers(ListFileReader& in, StiffenerDatabaseEntry& e) {
  common::ReadStiffenerProfileValues<float>(
      in, e.ProfileType, {e.rowL, e.rowT, e.rowF, e.rowHP, e.H, e.B, e.tw, e.tf}, [&in] { return in.readSingle(); },
      [&in](int count) { skipNumbers(in, count); });
}

// Takes three values from the record in every branch, so that the geometry after them stays in
// step. With Sniped = 1 and ManualSniped = 1 it keeps lk and mfSniped and drops the third; with
// ManualSniped = 0 it drops all three and the entry's fields stay as they were.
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

// The list of fields is in file order; moving one would shift values into the wrong fields without
// an error.
void readGeometryAndStresses(ListFileReader& in, StiffenerDatabaseEntry& e) {
  for (float* field : {&e.l, &e.Lg, &e.t, &e.s1, &e.s2, &e.lv1, &e.lv2, &e.lt, &e.Sigx1, &e.Sigx2,
                       &e.Sigy1, &e.Sigy3, &e.Tau, &e.psd})
    *field = in.readSingle();
}

// The *.tai record: identification, profile type and its numbers, buckling values, geometry and
// stresses.
struct TaiFormat {
  // Held by reference, so the catalogue must outlive the read.
  const ProfileCatalogue& catalogue;

  static void readHeader(ListFileReader& in, DatabaseHeader& h) {
    h.project = in.readText();
    skipNumbers(in, 1);
    h.fyp = in.readNumber();
    h.fys = in.readNumber();
    h.E = in.readNumber();
    h.gm = in.readSingle();
    h.ZStarOptimize = in.readNumber();
    h.OnlyMomentCheck = in.readNumber();
    h.Sniped = in.readInt16();
    // Only the flag that matches Sniped is in the file. The other keeps its earlier value, which
    // readBucklingNumbers does not use, as it tests each flag together with Sniped.
    if (h.Sniped != 0)
      h.ManualSniped = in.readInt16();
    else
      h.ManualContinuous = in.readNumber();
  }

  static std::optional<std::string> readRecord(ListFileReader& in, const DatabaseHeader& h, StiffenerDatabaseEntry& e) {
    e.ident = in.readText();
    e.ProfileType = in.readInt16();
    // Checked before the profile numbers are read, since the type decides how they are read. A
    // returned text refuses the record, nullopt accepts it.
    if (e.ProfileType < 0 || e.ProfileType > 8)
      return "has the profile type " + std::to_string(e.ProfileType) + ", not one of 0 to 8";
    readProfileNumbers(in, e);
    readBucklingNumbers(in, h, e);
    readGeometryAndStresses(in, e);
    return std::nullopt;
  }

  static const std::string& name(const StiffenerDatabaseEntry& e) { return e.ident; }

  // A catalogue row must lie in the table that was loaded: a row above it holds no profile.
  std::optional<std::string> catalogueProblem(const StiffenerDatabaseEntry& e) const {
    // Types 0, 2, 4 and 6 are each checked against the last row of their own table; the other
    // types have no row to check here.
    switch (e.ProfileType) {
      case 0: return common::CatalogueRowOutside(e.rowL, catalogue.angles.lastRowIndex(), "lprof.dat");
      case 2: return common::CatalogueRowOutside(e.rowT, catalogue.tees.lastRowIndex(), "tprof.dat");
      case 4: return common::CatalogueRowOutside(e.rowF, catalogue.flatBars.lastRowIndex(), "fprof.dat");
      case 6: return common::CatalogueRowOutside(e.rowHP, catalogue.hp.lastRowIndex(), "hprof.dat");
      default: return std::nullopt;
    }
  }
};

}  // namespace

DatabaseReadResult ReadInputDatabase(const std::filesystem::path& path, const StiffenerDatabase& previous,
                                     const ProfileCatalogue& catalogue) {
  return common::ReadBatchFile(path, previous, TaiFormat{catalogue});
}

DatabaseReadResult ReadInputDatabaseText(const std::string& text, const StiffenerDatabase& previous,
                                         const ProfileCatalogue& catalogue) {
  return common::ReadBatchRecords(ListFileReader::fromText(text), previous, TaiFormat{catalogue});
}

std::string ResultListingName(const std::string& inputFile) { return common::ListingFileName(inputFile, "tao"); }

}  // namespace stiffener
