#include "girder/engine/girder_tables.h"

#include <filesystem>

#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/profile_catalogue_io.h"

namespace girder {

bool ReadMaterialTables(GirderSession& session) {
  using namespace stiffener;
  const std::filesystem::path folder(session.AppFolder);
  if (!ReadGradeTableFile(folder, kPlateGradeFile, session.plateGrades, session.notifier)) return false;
  if (!ReadGradeTableFile(folder, kStiffenerGradeFile, session.girderGrades, session.notifier)) return false;
  ReportGradeMissingFromTable(session.plateGrades, session.record.plateGrade, kPlateGradeFile, "fyp", session.notifier);
  ReportGradeMissingFromTable(session.girderGrades, session.record.girderGrade, kStiffenerGradeFile, "fyg",
                              session.notifier);
  return true;
}

void ApplyPlateGrade(GirderSession& session, std::int16_t grade) {
  stiffener::ApplyGrade(session.plateGrades, grade, session.record.t, session.record.fyp, "fyp", session.notifier);
}

void ApplyStiffenerGrade(GirderSession& session, std::int16_t grade) {
  stiffener::ApplyGrade(session.girderGrades, grade, session.record.governingThickness, session.record.fyg, "fyg",
                        session.notifier);
}

bool LoadProfileTables(GirderSession& session) {
  const std::filesystem::path folder(session.AppFolder);
  for (const auto kind : stiffener::kCatalogueKinds) {
    if (!stiffener::LoadProfileTable(folder, kind, session.catalogue, session.notifier)) return false;
  }
  return true;
}

void FillMaterialDialog(const GirderSession& session, platform::ViewPort& dialog) {
  const GirderCase& c = session.record;
  stiffener::FillMaterialDialog(
      dialog, {session.plateGrades, session.girderGrades, c.plateGrade, c.girderGrade, c.fyp, c.fyg, c.E, c.gm},
      session.decimalSeparator());
}

}  // namespace girder
