#include "platform/qt/system_decimal.h"
#include "stiffener/app/tavro_procedures.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/profile_catalogue_io.h"
#include "stiffener/engine/section_properties.h"
#include "stiffener/report/load_sketch.h"
#include "stiffener/report/plan_sketch.h"

namespace tavro {

TavroProcedures DefaultTavroProcedures() {
  TavroProcedures p;
  p.formatOnePointOne = platform::systemDecimalFormatter();
  p.readMaterialTables = [](stiffener::StiffenerSession& s) { return stiffener::ReadMaterialTables(s); };
  p.applyPlateGrade = [](stiffener::StiffenerSession& s, std::int16_t g) { stiffener::ApplyPlateGrade(s, g); };
  p.selectStiffenerProfile = [](stiffener::StiffenerSession& s, int type) { stiffener::SelectStiffenerProfile(s, type); };
  p.applyStiffenerGrade = [](stiffener::StiffenerSession& s, std::int16_t g) { stiffener::ApplyStiffenerGrade(s, g); };
  p.loadProfileTables = [](stiffener::StiffenerSession& s) { return stiffener::LoadProfileTables(s); };
  p.calculate = [](stiffener::StiffenerSession& s) { stiffener::Calculate(s); };
  p.drawLoadSketch = [](platform::DrawTarget& t, const stiffener::StiffenerCase& c, double x0, double y0) {
    stiffener::DrawLoadSketch(t, c, x0, y0);
  };
  p.drawPlanSketch = [](platform::DrawTarget& t, const stiffener::StiffenerCase& c, double x0, double y0, int mode) {
    stiffener::DrawPlanSketch(t, c, x0, y0, mode);
  };
  return p;
}

}  // namespace tavro
