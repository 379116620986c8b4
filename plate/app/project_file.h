#pragma once
// The plate project file (*.fe1): the 15 saved inputs of the case, one value per line in a fixed
// order, no header and no version: project, ident, grade, fy, E, gm, l, s, t, Sigx1, Sigx2, Sigy1,
// Sigy3, Tau, p. Texts are in double quotes; numbers use the point whatever the locale; lines end
// with CR LF.

#include <filesystem>
#include <string>

#include "plate/engine/plate_case.h"

namespace fenra1 {

inline constexpr int kProjectFileValues = 15;
inline constexpr const char* kProjectExtension = "fe1";

// The saved inputs in the file's form. A double quote in the project name or the identification
// is written as an apostrophe, so the file always reads back. Throws platform::FileError when a
// value is not finite.
std::string ProjectFileText(const plate::PlateCase& c);

// Reads the 15 values into `scratch`, the other fields left as they are. The whole file is read
// before anything is used, so a caller that reads into a copy of the case keeps its case when
// this throws stiffener::common::ProjectFileError (missing file, unreadable, ending early, a value
// that is not a number or does not fit its field).
void ReadProjectFile(const std::filesystem::path& path, plate::PlateCase& scratch);
void ReadProjectText(std::string text, plate::PlateCase& scratch);

// Copies the 15 saved inputs, nothing else.
void CopySavedFields(const plate::PlateCase& from, plate::PlateCase& to);

}  // namespace fenra1
