#pragma once
// The procedures of the engine and of the sketch that the main window calls, gathered so that a
// test can count or replace them. DefaultDurvaProcedures() gives the program's own.

#include <cstdint>
#include <functional>

#include "girder/engine/girder_session.h"
#include "platform/core/number_parse.h"
#include "platform/core/ports/draw_target.h"

namespace durva {

struct DurvaProcedures {
  // How the system writes 1.1 with one decimal (the probe of the decimal separator).
  platform::SystemDecimalFormatter formatOnePointOne;
  // Start-up: false when a data file could not be read (its message has been shown).
  std::function<bool(girder::GirderSession&)> readMaterialTables;
  std::function<bool(girder::GirderSession&)> loadProfileTables;
  std::function<void(girder::GirderSession&, std::int16_t grade)> applyPlateGrade;
  // The girder grade's yield strength for the girder's governing thickness.
  std::function<void(girder::GirderSession&, std::int16_t grade)> applyGirderGrade;
  std::function<void(girder::GirderSession&, int profileType)> selectGirderProfile;
  std::function<void(girder::GirderSession&, int profileType)> selectStiffenerProfile;
  // The recalculation of every input change.
  std::function<void(girder::GirderSession&)> calculate;
  // The same check for a batch entry of the result listing: a failure is left to the listing's
  // error mark instead of a message.
  std::function<void(girder::GirderSession&)> calculateBatchEntry;
  // The girder layout and load sketch, drawn on every paint of its picture box.
  std::function<void(platform::DrawTarget&, const girder::GirderSession&, double x0, double y0)> drawLoadSketch;
};

DurvaProcedures DefaultDurvaProcedures();

}  // namespace durva
