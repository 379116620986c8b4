#pragma once
// The batch database: a batch input file (*.tai) holds one header of material and option values
// shared by all stiffeners, then one record per stiffener. Reading goes into a scratch copy of the
// store; the store changes only when the whole file was read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/common/batch_input_reader.h"
#include "stiffener/engine/profile_catalogue.h"

namespace stiffener {

struct DatabaseHeader {
  std::string project;
  double fyp = 0;
  double fys = 0;
  double E = 0;
  float gm = 0;
  double ZStarOptimize = 0;
  double OnlyMomentCheck = 0;
  std::int16_t Sniped = 0;
  double ManualContinuous = 0;    // read when the header is continuous
  std::int16_t ManualSniped = 0;  // read when the header is sniped
};

// One stiffener of the batch file. Every number holds a single-precision value.
struct StiffenerDatabaseEntry {
  std::string ident;
  std::int16_t ProfileType = 0;
  std::int16_t rowL = 0, rowT = 0, rowF = 0, rowHP = 0;
  float H = 0, B = 0, tw = 0, tf = 0;
  float lk = 0, mfSniped = 0, mfContinuous = 0, ms = 0;
  float l = 0, Lg = 0, t = 0, s1 = 0, s2 = 0, lv1 = 0, lv2 = 0, lt = 0;
  float Sigx1 = 0, Sigx2 = 0, Sigy1 = 0, Sigy3 = 0, Tau = 0, psd = 0;
};

struct StiffenerDatabase {
  static constexpr int kMaxEntries = 1001;
  DatabaseHeader header;
  std::vector<StiffenerDatabaseEntry> entries;  // entries 0 to EntryCount - 1
  std::int16_t ChosenEntry = 0;
  std::string inputFile;  // the batch input file read last
  bool hasBeenRead = false;

  int EntryCount() const { return static_cast<int>(entries.size()); }
};

using common::DatabaseReadError;

// Reads a batch input file. On success the returned store replaces the caller's (entries keep what
// `previous` held for fields a record does not supply); on failure the caller keeps its store.
// Catalogue rows are checked against the loaded catalogue, so that no entry names a row it lacks.
using DatabaseReadResult = common::DatabaseReadResult<StiffenerDatabase>;
DatabaseReadResult ReadInputDatabase(const std::filesystem::path& path, const StiffenerDatabase& previous,
                                     const ProfileCatalogue& catalogue);
DatabaseReadResult ReadInputDatabaseText(const std::string& text, const StiffenerDatabase& previous,
                                         const ProfileCatalogue& catalogue);

// The name of the result listing: the input file's name without its last three characters,
// followed by "tao" (case.tai gives case.tao).
std::string ResultListingName(const std::string& inputFile);

}  // namespace stiffener
