#pragma once
// The engine and sketch procedures that fenra1's main window calls, gathered so that a test can
// count or replace them. DefaultFenra1Procedures() gives the program's own.

#include <cstdint>
#include <functional>

#include "platform/core/number_parse.h"
#include "platform/core/ports/draw_target.h"
#include "plate/engine/plate_session.h"

namespace fenra1 {

struct Fenra1Procedures {
  // How the system writes 1.1 with one decimal (the probe of the decimal separator).
  platform::SystemDecimalFormatter formatOnePointOne;
  // Start-up: false when matpl.dat could not be found (its message has been shown).
  std::function<bool(plate::PlateSession&)> readMaterialTables;
  // The report's printer settings and layout values, right after the case defaults at start-up.
  // Empty: nothing to set.
  std::function<void(plate::PlateSession&)> setReportDefaults;
  std::function<void(plate::PlateSession&, std::int16_t grade)> applyPlateGrade;
  // The recalculation of every input change.
  std::function<void(plate::PlateSession&)> calculate;
  // The load sketch, drawn on every paint of pic22 at (0, 0) in its scale (0, 75)-(100, 0).
  // Empty: the box stays blank.
  std::function<void(platform::DrawTarget&, const plate::PlateCase&, double x0, double y0)> drawLoadSketch;
};

Fenra1Procedures DefaultFenra1Procedures();

}  // namespace fenra1
