#pragma once
// The girder batch database: a batch input file (*.dui) holds one header of material and option
// values shared by all girders, then one record per girder with its girder and stiffener profile,
// buckling values, geometry and loads. Reading goes into a scratch copy of the store; the store
// changes only when the whole file was read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/common/batch_input_reader.h"
#include "stiffener/engine/profile_catalogue.h"

namespace durva {

struct GirderDatabaseHeader {
  std::string title;
  double fyp = 0;
  double fyg = 0;
  double E = 0;
  float gm = 0;
  double ZStarOptimize = 0;
  std::int16_t EffectiveWidthMethod = 0;
  double Sniped = 0;
  double ManualContinuous = 0;    // read when the header is continuous
  std::int16_t ManualSniped = 0;  // read when the header is sniped
};

// One girder of the batch file. The profiles' H, B and tw are numbers (double precision), every
// other value is single precision.
struct GirderDatabaseEntry {
  std::string name;
  std::int16_t girderType = 0;
  std::int16_t girderRowL = 0, girderRowT = 0, girderRowF = 0, girderRowHP = 0;
  std::int16_t webClassFlag = 0;  // becomes WebClass4
  double girderH = 0, girderB = 0, girderTw = 0;
  float girderTf = 0;
  float lk = 0, mfContinuous = 0, ms = 0, mfSniped = 0;
  std::int16_t stiffenerType = 0;
  std::int16_t stiffenerRowL = 0, stiffenerRowT = 0, stiffenerRowF = 0, stiffenerRowHP = 0;
  double stiffenerH = 0, stiffenerB = 0, stiffenerTw = 0;
  float stiffenerTf = 0;
  float l1 = 0, l2 = 0, Lg = 0, Lt = 0, s = 0, t = 0, ng = 0;
  float Sigx1 = 0, Sigx3 = 0, Sigy = 0, Tau = 0, psd = 0, M1 = 0, M2 = 0, V1 = 0;
};

struct GirderDatabase {
  static constexpr int kMaxEntries = 1001;
  GirderDatabaseHeader header;
  std::vector<GirderDatabaseEntry> entries;  // entries 0 to entryCount - 1
  std::int16_t chosenEntry = 0;
  std::string inputFile;  // the batch input file read last
  bool hasBeenRead = false;

  int entryCount() const { return static_cast<int>(entries.size()); }
};

using stiffener::common::DatabaseReadError;

// Reads a batch input file. On success the returned store replaces the caller's (the manual flag
// the header does not carry keeps what `previous` held, and so do the fields a record does not
// carry); on failure the caller keeps its store. Profile types must be the girder's 0 to 8 and
// the stiffener's 0 to 9, and catalogue rows must lie in the loaded catalogue, so that no entry
// reads out of step or names a row the catalogue lacks.
using DatabaseReadResult = stiffener::common::DatabaseReadResult<GirderDatabase>;
DatabaseReadResult ReadInputDatabase(const std::filesystem::path& path, const GirderDatabase& previous,
                                     const stiffener::ProfileCatalogue& catalogue);
DatabaseReadResult ReadInputDatabaseText(const std::string& text, const GirderDatabase& previous,
                                         const stiffener::ProfileCatalogue& catalogue);

// The name of the result listing: the input file's name without its last three characters,
// followed by "duo" (set.dui gives set.duo).
std::string ResultListingName(const std::string& inputFile);

}  // namespace durva
