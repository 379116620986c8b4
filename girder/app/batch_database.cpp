#include "girder/app/batch_database.h"

#include <optional>
#include <string>

#include "platform/core/list_file.h"

namespace durva {

namespace {

using platform::ListFileReader;
using stiffener::CatalogueTable;

// Values of a record that are read and dropped still have to be numbers.
void skipNumbers(ListFileReader& in, int count) {
  for (int i = 0; i < count; ++i) in.readNumber();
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

// The stiffener's values: five for every type, none for the built-up I (9).
void readStiffenerValues(ListFileReader& in, GirderDatabaseEntry& e) {
  stiffener::common::ReadStiffenerProfileValues<double>(
      in, e.stiffenerType,
      {e.stiffenerRowL, e.stiffenerRowT, e.stiffenerRowF, e.stiffenerRowHP, e.stiffenerH, e.stiffenerB, e.stiffenerTw,
       e.stiffenerTf},
      [&in] { return in.readNumber(); }, [&in](int count) { skipNumbers(in, count); });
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

// The *.dui record: name, the girder's profile type and values, buckling values, the stiffener's
// profile type and values, geometry and loads.
struct DuiFormat {
  const stiffener::ProfileCatalogue& catalogue;

  static void readHeader(ListFileReader& in, GirderDatabaseHeader& h) {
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

  static std::optional<std::string> readRecord(ListFileReader& in, const GirderDatabaseHeader& h, GirderDatabaseEntry& e) {
    e.name = in.readText();
    e.girderType = in.readInt16();
    if (e.girderType < 0 || e.girderType > 8)
      return "has the girder profile type " + std::to_string(e.girderType) + ", not one of 0 to 8";
    readGirderValues(in, e);
    readBucklingValues(in, h, e);
    e.stiffenerType = in.readInt16();
    if (e.stiffenerType < 0 || e.stiffenerType > 9)
      return "has the stiffener profile type " + std::to_string(e.stiffenerType) + ", not one of 0 to 9";
    readStiffenerValues(in, e);
    readGeometryAndLoads(in, e);
    return std::nullopt;
  }

  static const std::string& name(const GirderDatabaseEntry& e) { return e.name; }

  // A catalogue row must lie in the table that was loaded: a row beyond it holds no profile.
  std::optional<std::string> catalogueProblem(const GirderDatabaseEntry& e) const {
    const stiffener::ProfileCatalogue& c = catalogue;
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

 private:
  static std::optional<std::string> rowOutside(const char* member, std::int16_t row, const CatalogueTable& table,
                                               const char* file) {
    auto outside = stiffener::common::CatalogueRowOutside(row, table.lastRowIndex(), file);
    if (outside) return std::string(member) + " " + *outside;
    return outside;
  }
};

}  // namespace

DatabaseReadResult ReadInputDatabase(const std::filesystem::path& path, const GirderDatabase& previous,
                                     const stiffener::ProfileCatalogue& catalogue) {
  return stiffener::common::ReadBatchFile(path, previous, DuiFormat{catalogue});
}

DatabaseReadResult ReadInputDatabaseText(const std::string& text, const GirderDatabase& previous,
                                         const stiffener::ProfileCatalogue& catalogue) {
  return stiffener::common::ReadBatchRecords(ListFileReader::fromText(text), previous, DuiFormat{catalogue});
}

std::string ResultListingName(const std::string& inputFile) {
  return stiffener::common::ListingFileName(inputFile, "duo");
}

}  // namespace durva
