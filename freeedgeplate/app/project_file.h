#pragma once
// The free-edge plate project file (*.fe2): nine values, one per line, no header and no version:
// project, identification (texts in double quotes), grade, fy, E (whole numbers), gm, s, t and
// Sigx (single precision). Numbers use the point whatever the locale; lines end with CR LF. No
// result is stored: it is recomputed on opening.

#include <filesystem>
#include <string>

#include "freeedgeplate/engine/free_edge_plate_case.h"

namespace freeedgeplate {

inline constexpr int kProjectFileValues = 9;
inline constexpr const char* kProjectExtension = "fe2";

// The saved fields in the file's form. A double quote in a text is written as an apostrophe, so
// the file always reads back. Throws platform::FileError when a value is not finite.
std::string ProjectFileText(const FreeEdgePlateCase& c);

// Reads the nine values into `scratch`. The whole file is read before a caller uses it: a file
// that is missing, unreadable, ends early or holds a value that is not a number or does not fit
// its field throws stiffener::common::ProjectFileError, which names the value.
void ReadProjectFile(const std::filesystem::path& path, FreeEdgePlateCase& scratch);
void ReadProjectText(std::string text, FreeEdgePlateCase& scratch);

// Copies the nine saved fields, nothing else.
void CopySavedFields(const FreeEdgePlateCase& from, FreeEdgePlateCase& to);

}  // namespace freeedgeplate
