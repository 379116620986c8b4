#include "girder/app/durva_procedures.h"
#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/girder_tables.h"
#include "girder/engine/stiffener_profile.h"
#include "girder/report/load_sketch.h"
#include "platform/qt/system_decimal.h"

namespace durva {

DurvaProcedures DefaultDurvaProcedures() {
  DurvaProcedures p;
  p.formatOnePointOne = platform::systemDecimalFormatter();
  p.readMaterialTables = [](girder::GirderSession& s) { return girder::ReadMaterialTables(s); };
  p.loadProfileTables = [](girder::GirderSession& s) { return girder::LoadProfileTables(s); };
  p.applyPlateGrade = [](girder::GirderSession& s, std::int16_t g) { girder::ApplyPlateGrade(s, g); };
  p.applyGirderGrade = [](girder::GirderSession& s, std::int16_t g) { girder::ApplyStiffenerGrade(s, g); };
  p.selectGirderProfile = [](girder::GirderSession& s, int type) { girder::SelectGirderProfile(s, type); };
  p.selectStiffenerProfile = [](girder::GirderSession& s, int type) { girder::SelectStiffenerProfile(s, type); };
  p.calculate = [](girder::GirderSession& s) { girder::Calculate(s); };
  p.calculateBatchEntry = [](girder::GirderSession& s) { girder::RunCheck(s, girder::CheckRun::BatchEntry); };
  p.drawLoadSketch = [](platform::DrawTarget& target, const girder::GirderSession& s, double x0,
                        double y0) { girder::DrawLoadSketch(target, s.record, x0, y0); };
  return p;
}

}  // namespace durva
