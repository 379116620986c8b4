#include "programs/common/batch_input_reader.h"

namespace stiffener::common {

using platform::FileErrorKind;

std::string DescribeReadFault(const platform::FileError& e) {
  switch (e.kind()) {
    case FileErrorKind::PrematureEnd: return "the file ends before all its values were read";
    case FileErrorKind::BadNumber: return "a value that should be a number is not one";
    case FileErrorKind::OutOfRange: return "a value is out of range";
    case FileErrorKind::MissingFile:
    case FileErrorKind::CannotRead:
    case FileErrorKind::NotFinite: break;  // its own text says it
  }
  return e.what();
}

std::string BatchEntryName(int index, const std::string& name) {
  std::string text = "entry " + std::to_string(index + 1);
  if (!name.empty()) text += " (" + name + ")";
  return text;
}

DatabaseReadError MalformedBatchFile(int entry, const std::string& text) {
  return {DatabaseReadError::Kind::Malformed, entry, "Database file not read: " + text + "."};
}

std::optional<std::string> CatalogueRowOutside(std::int16_t row, int lastRow, const char* file) {
  if (row >= 0 && row <= lastRow) return std::nullopt;
  return "catalogue row " + std::to_string(row) + " is not in " + file + " (rows 0 to " + std::to_string(lastRow) +
         ")";
}

std::string ListingFileName(const std::string& inputFile, const char* suffix) {
  const std::size_t keep = inputFile.size() >= 3 ? inputFile.size() - 3 : 0;
  return inputFile.substr(0, keep) + suffix;
}

}  // namespace stiffener::common
