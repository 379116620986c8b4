#pragma once
// The procedures of the engine and of the sketches that the main window calls, gathered so that
// a test can count or replace them. DefaultTavroProcedures() gives the program's own.

#include <cstdint>
#include <functional>

#include "platform/core/number_parse.h"
#include "platform/core/ports/draw_target.h"
#include "stiffener/engine/stiffener_session.h"

namespace tavro {

struct TavroProcedures {
  // How the system writes 1.1 with one decimal (the probe of the decimal separator).
  platform::SystemDecimalFormatter formatOnePointOne;
  // Start-up: false when a data file could not be read (its message has been shown).
  std::function<bool(stiffener::StiffenerSession&)> readMaterialTables;
  std::function<void(stiffener::StiffenerSession&, std::int16_t grade)> applyPlateGrade;
  std::function<void(stiffener::StiffenerSession&, int profileType)> selectStiffenerProfile;
  std::function<void(stiffener::StiffenerSession&, std::int16_t grade)> applyStiffenerGrade;
  std::function<bool(stiffener::StiffenerSession&)> loadProfileTables;
  // The recalculation of every input change.
  std::function<void(stiffener::StiffenerSession&)> calculate;
  // The panel sketches, drawn on every paint of their picture boxes.
  std::function<void(platform::DrawTarget&, const stiffener::StiffenerCase&, double x0, double y0)>
      drawLoadSketch;
  std::function<void(platform::DrawTarget&, const stiffener::StiffenerCase&, double x0, double y0,
                     int mode)>
      drawPlanSketch;
};

TavroProcedures DefaultTavroProcedures();

}  // namespace tavro
