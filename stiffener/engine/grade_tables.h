#pragma once
// Steel grade tables: reading matpl.dat and matst.dat, the yield strength of a grade for a
// thickness, applying a grade to a yield strength, and listing the grades in the material dialog.
//
// The generic forms take their target (the table, the yield strength, the thickness, the dialog)
// as arguments so that the girder program uses them for its own case; the StiffenerSession forms
// are the stiffener program's.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/engine/grade_table.h"
#include "stiffener/engine/stiffener_session.h"
#include "stiffener/engine/table_read_result.h"

namespace stiffener {

inline constexpr const char* kPlateGradeFile = "matpl.dat";
inline constexpr const char* kStiffenerGradeFile = "matst.dat";

// Reads a grade table (rows of a name and 13 numbers) into table, replacing what it held. At
// most GradeTable::kMaxRows rows are kept; a file that holds more, that cannot be read, ends
// inside a row or holds a value that is not a number gives a Partial result that keeps the rows
// read before the problem.
TableReadResult ReadGradeTable(const std::filesystem::path& file, GradeTable& table);

// Reads folder/fileName and reports any problem through notifier (may be null). Returns false
// when the file is missing: the program cannot start without it.
bool ReadGradeTableFile(const std::filesystem::path& folder, std::string_view fileName, GradeTable& table,
                        platform::Notifier* notifier);

// Reports a table too short for a grade index chosen at start-up: with grade at or past the last
// row nothing would be applied and the yield strength named yieldName would stay unset.
void ReportGradeMissingFromTable(const GradeTable& table, std::int16_t grade, std::string_view fileName,
                                 std::string_view yieldName, platform::Notifier* notifier,
                                 std::string_view whereTyped = "in the Material dialog");

// The yield strength of one grade for a thickness: fy1 up to and including t1, fyk above t(k-1)
// up to and including tk, fy7 above t6.
float BandYieldStrength(const MaterialGrade& grade, double thickness);

// True when the index chooses the user-defined grade: the last row, any index past it, and (as
// a sound reading of a bad index) a negative one.
bool IsUserDefinedGrade(const GradeTable& table, std::int16_t grade);

// Sets yieldStrength from row grade for the thickness unless the index chooses the user-defined
// grade, which leaves the typed value alone. A negative index is reported through notifier.
void ApplyGrade(const GradeTable& table, std::int16_t grade, double thickness, float& yieldStrength,
                std::string_view yieldName, platform::Notifier* notifier);

// The list position that shows a grade index: the index itself inside the table, else the last
// entry (the user-defined grade); -1 for an empty table.
int GradeListPosition(const GradeTable& table, std::int16_t grade);

// What the material dialog shows. The second table is the stiffener grades here and the girder
// grades in the girder program.
struct MaterialDialogContent {
  const GradeTable& plateGrades;
  const GradeTable& secondGrades;
  std::int16_t plateGrade;
  std::int16_t secondGrade;
  float fyp;
  float fySecond;
  float E;
  float gm;
};

// Lists both tables in cbofyp and cbofys, writes ifyp, ifys ("#000"), ie ("0.00E+0") and igm
// ("0.00"), then selects the chosen grades. The fill and the selection run no click step: a
// caller that wants one runs it after this.
void FillMaterialDialog(platform::ViewPort& dialog, const MaterialDialogContent& content, char decimalSeparator);

// The stiffener program's operations.

// Reads matpl.dat and matst.dat from AppFolder and reports a table too short for the case's
// grade indices. Returns false when a file is missing (the message has been shown).
bool ReadMaterialTables(StiffenerSession& session);
// fyp from the plate grade for the plate thickness t.
void ApplyPlateGrade(StiffenerSession& session, std::int16_t grade);
// fys from the stiffener grade for the governing thickness tGoverning.
void ApplyStiffenerGrade(StiffenerSession& session, std::int16_t grade);
void FillMaterialDialog(const StiffenerSession& session, platform::ViewPort& dialog);

}  // namespace stiffener
