#pragma once
// The girder project file (*.durva): the 52 saved inputs of the case, one value per line in a
// fixed order, no header and no version. Texts are in double quotes; numbers use the point
// whatever the locale; lines end with CR LF. The file holds no section properties and no results:
// they are rebuilt from the inputs when it is opened.

#include <filesystem>
#include <string>

#include "girder/engine/girder_case.h"

namespace durva {

inline constexpr int kProjectFileValues = 52;
inline constexpr const char* kProjectExtension = "durva";

// The saved fields of the case in the file's form. A double quote in the project name or the
// identification is written as an apostrophe (and a line break as a blank), so the file always
// reads back. Throws platform::FileError when a value is not finite (it could not be read back).
std::string ProjectFileText(const girder::GirderCase& c);

// Reads the 52 values of a project file into `scratch`, the other fields left as they are. The
// whole file is read before anything is used, so a caller that reads into a copy of the case
// keeps its case when this throws stiffener::common::ProjectFileError (missing file, unreadable,
// ending early, a value that is not a number or out of its field's range, or a cross-section type
// outside its codes: 0 to 8 for the girder, 0 to 9 for the stiffener). What follows the 52nd
// value is ignored.
void ReadProjectFile(const std::filesystem::path& path, girder::GirderCase& scratch);
void ReadProjectText(std::string text, girder::GirderCase& scratch);

// Copies the 52 saved fields, nothing else.
void CopySavedFields(const girder::GirderCase& from, girder::GirderCase& to);

}  // namespace durva
