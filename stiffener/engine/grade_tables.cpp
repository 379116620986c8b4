#include "stiffener/engine/grade_tables.h"

#include <optional>
#include <string>

#include "platform/core/list_file.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/data_file_messages.h"

namespace stiffener {

namespace {
// The band lookup takes the thickness limits t1 to t6 as rising from 0: a limit below 0 or below
// the one before it would choose the wrong band. Equal limits leave an empty band, as the
// user-defined row's zeros do, and are taken.
bool thicknessLimitsRise(const MaterialGrade& grade) {
  float lower = 0;
  for (std::size_t limit = 1; limit <= 11; limit += 2) {
    if (grade.values[limit] < lower) return false;
    lower = grade.values[limit];
  }
  return true;
}

// A table cut short still ends in what the program takes as the user-defined grade.
std::string LastGradeNote(const GradeTable& table) {
  if (table.rows.empty()) return {};
  return " The last of them, " + table.rows.back().name + ", is taken as the user-defined grade.";
}
}  // namespace

TableReadResult ReadGradeTable(const std::filesystem::path& file, GradeTable& table) {
  table.rows.clear();
  const std::string name = file.filename().string();
  std::optional<platform::ListFileReader> reader;
  try {
    reader.emplace(platform::ListFileReader::open(file));
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::MissingFile) return {TableReadResult::Status::Missing, MissingFileMessage(file)};
    return {TableReadResult::Status::Partial, UnreadableFileMessage(name, e.what(), kGradeRows)};
  }
  try {
    while (!reader->atEnd()) {
      if (static_cast<int>(table.rows.size()) == GradeTable::kMaxRows) {
        return {TableReadResult::Status::Partial, TooManyRowsMessage(name, GradeTable::kMaxRows, kGradeRows) +
                                                      LastGradeNote(table)};
      }
      MaterialGrade grade;
      grade.name = reader->readText();
      for (float& value : grade.values) value = reader->readSingle();
      if (!thicknessLimitsRise(grade)) {
        return {TableReadResult::Status::Partial,
                BadRowMessage(name, static_cast<int>(table.rows.size()) + 1,
                              "its thickness limits are below 0 or fall", kGradeRows) +
                    LastGradeNote(table)};
      }
      table.rows.push_back(std::move(grade));
    }
  } catch (const platform::FileError& e) {
    return {TableReadResult::Status::Partial, BadRowMessage(name, static_cast<int>(table.rows.size()) + 1,
                                                            ReadFailureReason(e.kind()), kGradeRows) +
                                                  LastGradeNote(table)};
  }
  return {};
}

bool ReadGradeTableFile(const std::filesystem::path& folder, std::string_view fileName, GradeTable& table,
                        platform::Notifier* notifier) {
  const TableReadResult result = ReadGradeTable(folder / std::filesystem::path(fileName), table);
  if (!result.complete() && notifier) notifier->show(result.message);
  return !result.missing();
}

void ReportGradeMissingFromTable(const GradeTable& table, std::int16_t grade, std::string_view fileName,
                                 std::string_view yieldName, platform::Notifier* notifier,
                                 std::string_view whereTyped) {
  if (!notifier || grade < 0 || grade < table.last()) return;
  std::string text(fileName);
  text += " holds " + std::to_string(table.rows.size()) + " grades, too few for grade " +
          std::to_string(grade + 1) + " of the list (it needs at least " + std::to_string(grade + 2) +
          ", the last being the user-defined grade). " + std::string(yieldName) +
          " is not taken from the table: choose a grade or type " + std::string(yieldName) + " " +
          std::string(whereTyped) + ".";
  notifier->show(text);
}

float BandYieldStrength(const MaterialGrade& grade, double thickness) {
  const auto& v = grade.values;  // fy1, t1, fy2, t2, ..., t6, fy7
  if (thickness <= v[1]) return v[0];
  for (std::size_t band = 2; band <= 6; ++band) {
    const double lower = v[2 * band - 3];
    const double upper = v[2 * band - 1];
    if (thickness > lower && thickness <= upper) return v[2 * band - 2];
  }
  return v[12];
}

bool IsUserDefinedGrade(const GradeTable& table, std::int16_t grade) { return grade < 0 || grade >= table.last(); }

void ApplyGrade(const GradeTable& table, std::int16_t grade, double thickness, float& yieldStrength,
                std::string_view yieldName, platform::Notifier* notifier) {
  if (grade < 0) {
    if (notifier) {
      notifier->show("The grade number " + std::to_string(grade) + " is not in the grade list: " +
                     std::string(yieldName) + " is left as it stands, as for the user-defined grade.");
    }
    return;
  }
  if (IsUserDefinedGrade(table, grade)) return;
  yieldStrength = BandYieldStrength(table.rows[static_cast<std::size_t>(grade)], thickness);
}

int GradeListPosition(const GradeTable& table, std::int16_t grade) {
  if (table.rows.empty()) return -1;
  if (grade < 0 || grade > table.last()) return table.last();
  return grade;
}

namespace {
std::vector<std::string> gradeNames(const GradeTable& table) {
  std::vector<std::string> names;
  names.reserve(table.rows.size());
  for (const auto& row : table.rows) names.push_back(row.name);
  return names;
}
}  // namespace

void FillMaterialDialog(platform::ViewPort& dialog, const MaterialDialogContent& content, char decimalSeparator) {
  dialog.fillList("cbofyp", gradeNames(content.plateGrades));
  dialog.fillList("cbofys", gradeNames(content.secondGrades));
  dialog.setText("ifyp", platform::formatPattern(content.fyp, "#000", decimalSeparator));
  dialog.setText("ifys", platform::formatPattern(content.fySecond, "#000", decimalSeparator));
  dialog.setText("ie", platform::formatPattern(content.E, "0.00E+0", decimalSeparator));
  dialog.setText("igm", platform::formatPattern(content.gm, "0.00", decimalSeparator));
  dialog.selectListIndex("cbofyp", GradeListPosition(content.plateGrades, content.plateGrade));
  dialog.selectListIndex("cbofys", GradeListPosition(content.secondGrades, content.secondGrade));
}

bool ReadMaterialTables(StiffenerSession& session) {
  const std::filesystem::path folder(session.AppFolder);
  if (!ReadGradeTableFile(folder, kPlateGradeFile, session.plateGrades, session.notifier)) return false;
  if (!ReadGradeTableFile(folder, kStiffenerGradeFile, session.stiffenerGrades, session.notifier)) return false;
  ReportGradeMissingFromTable(session.plateGrades, session.record.plateGrade, kPlateGradeFile, "fyp", session.notifier);
  ReportGradeMissingFromTable(session.stiffenerGrades, session.record.stiffenerGrade, kStiffenerGradeFile, "fys",
                              session.notifier);
  return true;
}

void ApplyPlateGrade(StiffenerSession& session, std::int16_t grade) {
  ApplyGrade(session.plateGrades, grade, session.record.t, session.record.fyp, "fyp", session.notifier);
}

void ApplyStiffenerGrade(StiffenerSession& session, std::int16_t grade) {
  ApplyGrade(session.stiffenerGrades, grade, session.record.tGoverning, session.record.fys, "fys", session.notifier);
}

void FillMaterialDialog(const StiffenerSession& session, platform::ViewPort& dialog) {
  const StiffenerCase& c = session.record;
  FillMaterialDialog(dialog,
                     {session.plateGrades, session.stiffenerGrades, c.plateGrade, c.stiffenerGrade, c.fyp, c.fys, c.E, c.gm},
                     session.decimalSeparator());
}

}  // namespace stiffener
