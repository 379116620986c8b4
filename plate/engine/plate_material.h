#pragma once
// The plate grade table of both plate programs: matpl.dat read at start-up, the yield strength of
// the chosen grade for the plate thickness, and the grade list with its fy box in the main
// window. fenra1 lists the grades in cbofy with fy in ify; the free-edge program names its own
// list and box (cbofyk, ifyk) through PlateMaterialControls.

#include <cstdint>
#include <string>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/engine/grade_table.h"

namespace plate {

inline constexpr const char* kPlateGradeFile = "matpl.dat";

struct PlateMaterialControls {
  const char* list = "cbofy";  // the drop-down list of grade names
  const char* box = "ify";     // the yield strength box, enabled for the user-defined grade only
};

// Reads matpl.dat from appFolder into table. A table that is cut short, holds more than 21
// grades or holds a field that is not a number is reported through notifier and keeps the
// grades read before the problem; a table too short for the default grade is reported as well.
// Returns false when the file is missing (reported): the program cannot start without it.
bool ReadPlateGradeTable(const std::string& appFolder, stiffener::GradeTable& table, std::int16_t defaultGrade,
                         platform::Notifier* notifier);

// True for the user-defined grade: the last row, any index past it and (reported by
// ApplyPlateGrade) a negative one.
bool IsUserDefinedPlateGrade(const stiffener::GradeTable& table, std::int16_t grade);

// Sets fy from the grade's thickness band for t (fy1 up to and including t1, fyk above t(k-1)
// up to and including tk, else fy7), rounded to a whole number with halves to even. The
// user-defined grade leaves fy as typed. A negative grade, or a table value that does not fit fy,
// is reported and leaves fy alone.
void ApplyPlateGrade(const stiffener::GradeTable& table, std::int16_t grade, double t, std::int16_t& fy,
                     platform::Notifier* notifier);

// Lists the grade names, writes fy into the box as "#000" and selects the grade's entry (the
// user-defined grade for an index past the table). Runs no click step and leaves the box's
// enabled state alone.
void FillMaterialDialog(platform::ViewPort& form, const stiffener::GradeTable& table, std::int16_t grade,
                        std::int16_t fy, char decimalSeparator, PlateMaterialControls controls = {});

// What a grade chosen from the list does. The user-defined grade enables the fy box, makes its
// text bold (it stays bold for the rest of the run) and moves the focus there; fy keeps its value
// until one is typed. Any other grade sets fy for the thickness t, writes it into the box as a
// plain whole number and disables the box. Either way grade becomes the chosen index; the caller
// recalculates.
void ChooseGrade(platform::ViewPort& form, const stiffener::GradeTable& table, std::int16_t chosen, double t,
                 std::int16_t& grade, std::int16_t& fy, platform::Notifier* notifier,
                 PlateMaterialControls controls = {});

// After a case was read from a file: the fy box is enabled (and bold) for the user-defined grade,
// so its typed fy can be edited, and disabled for a table grade. Nothing is applied.
void ShowGradeBoxState(platform::ViewPort& form, const stiffener::GradeTable& table, std::int16_t grade,
                       PlateMaterialControls controls = {});

}  // namespace plate

