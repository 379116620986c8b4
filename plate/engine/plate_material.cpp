#include "plate/engine/plate_material.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"
#include "stiffener/engine/grade_tables.h"

namespace plate {

bool ReadPlateGradeTable(const std::string& appFolder, stiffener::GradeTable& table, std::int16_t defaultGrade,
                         platform::Notifier* notifier) {
  if (!stiffener::ReadGradeTableFile(std::filesystem::path(appFolder), kPlateGradeFile, table, notifier)) return false;
  stiffener::ReportGradeMissingFromTable(table, defaultGrade, kPlateGradeFile, "fy", notifier,
                                         "in the box of the Material frame");
  return true;
}

bool IsUserDefinedPlateGrade(const stiffener::GradeTable& table, std::int16_t grade) {
  return stiffener::IsUserDefinedGrade(table, grade);
}

void ApplyPlateGrade(const stiffener::GradeTable& table, std::int16_t grade, double t, std::int16_t& fy,
                     platform::Notifier* notifier) {
  float value = fy;
  stiffener::ApplyGrade(table, grade, t, value, "fy", notifier);
  if (IsUserDefinedPlateGrade(table, grade)) return;
  try {
    fy = platform::toInt16Rounded(value);
  } catch (const platform::OverflowError&) {
    if (notifier) {
      notifier->show(std::string(kPlateGradeFile) + ": the yield strength of grade " +
                     table.rows[static_cast<std::size_t>(grade)].name + " for this thickness is not a usable number; fy is left as it stands.");
    }
  }
}

void FillMaterialDialog(platform::ViewPort& form, const stiffener::GradeTable& table, std::int16_t grade,
                        std::int16_t fy, char decimalSeparator, PlateMaterialControls controls) {
  std::vector<std::string> names;
  names.reserve(table.rows.size());
  for (const auto& row : table.rows) names.push_back(row.name);
  form.fillList(controls.list, names);
  form.setText(controls.box, platform::formatPattern(static_cast<double>(fy), "#000", decimalSeparator));
  form.selectListIndex(controls.list, stiffener::GradeListPosition(table, grade));
}

void ChooseGrade(platform::ViewPort& form, const stiffener::GradeTable& table, std::int16_t chosen, double t,
                 std::int16_t& grade, std::int16_t& fy, platform::Notifier* notifier, PlateMaterialControls controls) {
  grade = chosen;
  if (IsUserDefinedPlateGrade(table, chosen)) {
    form.setEnabled(controls.box, true);
    form.setBold(controls.box, true);
    form.setFocus(controls.box);
    return;
  }
  ApplyPlateGrade(table, chosen, t, fy, notifier);
  form.setText(controls.box, std::to_string(fy));
  form.setEnabled(controls.box, false);
}

void ShowGradeBoxState(platform::ViewPort& form, const stiffener::GradeTable& table, std::int16_t grade,
                       PlateMaterialControls controls) {
  const bool userDefined = IsUserDefinedPlateGrade(table, grade);
  form.setEnabled(controls.box, userDefined);
  if (userDefined) form.setBold(controls.box, true);
}

}  // namespace plate

