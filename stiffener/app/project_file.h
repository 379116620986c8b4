#pragma once
// The stiffener project file (*.tavro): the 44 saved fields of the case, one value per line in a
// fixed order, no header and no version. Texts are in double quotes; numbers use the point
// whatever the locale; lines end with CR LF.

#include <filesystem>
#include <string>

#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

inline constexpr int kProjectFileValues = 44;
inline constexpr const char* kProjectExtension = "tavro";

// The saved fields of the case in the file's form. A double quote in the project name or the
// identification is written as an apostrophe (and a line break as a blank), so the file always
// reads back. Throws platform::FileError when a value is not finite (it could not be read back).
std::string ProjectFileText(const StiffenerCase& c);

// Reads the 44 values of a project file into `scratch`, the other fields left as they are. The
// whole file is read before anything is used, so a caller that reads into a copy of the case
// keeps its case when this throws common::ProjectFileError (missing file, unreadable, ending
// early, a value that is not a number, out of its field's range, or a profile type outside 0
// to 9).
void ReadProjectFile(const std::filesystem::path& path, StiffenerCase& scratch);
void ReadProjectText(std::string text, StiffenerCase& scratch);

// Copies the 44 saved fields, nothing else.
void CopySavedFields(const StiffenerCase& from, StiffenerCase& to);

}  // namespace stiffener
