/*
 * Translates the list-file reader's errors into ProjectFileError, once for opening a file and once
 * for reading a value, so that callers meet a single error type with a text for the user.
 */
#include "programs/common/saved_fields.h"

#include "programs/common/project_file_error.h"

namespace stiffener::common {

// Every path must throw, as the function is declared noreturn. Value 3 named "fy" that holds
// letters gives "Value 3 (fy) is not a number."
void FailAtSavedValue(int valueNumber, int valueCount, const char* name, const platform::FileError& e) {
  using platform::FileErrorKind;
  const std::string where = "Value " + std::to_string(valueNumber) + " (" + name + ")";
  switch (e.kind()) {
    case FileErrorKind::MissingFile:
      throw ProjectFileError(ProjectFileError::Kind::MissingFile, e.what());
    case FileErrorKind::CannotRead:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, "The file cannot be read.");
    case FileErrorKind::PrematureEnd:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable,
                             "The file ends before value " + std::to_string(valueNumber) + " of " +
                                 std::to_string(valueCount) + " (" + name + "): it is not a complete project file.");
    case FileErrorKind::BadNumber:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + " is not a number.");
    case FileErrorKind::OutOfRange:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + " is out of range.");
    // Leaves the switch for the general message below, which adds the reader's own text to the
    // value's number and name.
    case FileErrorKind::NotFinite:
      break;
  }
  throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + ": " + e.what());
}

platform::ListFileReader OpenProjectFile(const std::filesystem::path& path) {
  try {
    return platform::ListFileReader::open(path);
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::MissingFile) {
      throw ProjectFileError(ProjectFileError::Kind::MissingFile, e.what());
    }
    // Every kind but a missing file ends in this one message; the reader's own text is dropped.
    throw ProjectFileError(ProjectFileError::Kind::Unreadable, "The file cannot be read.");
  }
}

}  // namespace stiffener::common
