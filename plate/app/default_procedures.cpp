#include "platform/qt/system_decimal.h"
#include "plate/app/fenra1_procedures.h"
#include "plate/engine/calculate.h"
#include "plate/engine/plate_material.h"
#include "plate/report/load_sketch.h"

namespace fenra1 {

Fenra1Procedures DefaultFenra1Procedures() {
  Fenra1Procedures p;
  p.formatOnePointOne = platform::systemDecimalFormatter();
  p.readMaterialTables = [](plate::PlateSession& s) {
    return plate::ReadPlateGradeTable(s.AppFolder, s.grades, s.record.grade, s.notifier);
  };
  p.applyPlateGrade = [](plate::PlateSession& s, std::int16_t grade) {
    plate::ApplyPlateGrade(s.grades, grade, s.record.t, s.record.fy, s.notifier);
  };
  p.calculate = [](plate::PlateSession& s) { plate::Calculate(s); };
  p.drawLoadSketch = plate::DrawLoadSketch;
  return p;
}

}  // namespace fenra1
