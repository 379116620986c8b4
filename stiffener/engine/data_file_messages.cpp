#include "stiffener/engine/data_file_messages.h"

namespace stiffener {

namespace {
std::string rowsKept(int count, RowWords words) {
  if (count == 0) return std::string("No ") + words.many + " are taken from it.";
  return "Only the " + std::to_string(count) + " " + (count == 1 ? words.one : words.many) + " before it are used.";
}
}  // namespace

std::string MissingFileMessage(const std::filesystem::path& file) {
  return "The data file " + file.filename().string() + " is missing from the program folder " +
         file.parent_path().string() + ". The program cannot run without it and ends.";
}

std::string UnreadableFileMessage(std::string_view fileName, std::string_view reason, RowWords words) {
  return std::string(fileName) + " cannot be read (" + std::string(reason) + "). No " + words.many +
         " are taken from it.";
}

std::string TooManyRowsMessage(std::string_view fileName, int maxRows, RowWords words) {
  return std::string(fileName) + " holds more than " + std::to_string(maxRows) + " " + words.many +
         ". Only the first " + std::to_string(maxRows) + " are used.";
}

std::string BadRowMessage(std::string_view fileName, int rowNumber, std::string_view reason, RowWords words) {
  return std::string(fileName) + ", " + words.one + " " + std::to_string(rowNumber) + ": " + std::string(reason) +
         ". " + rowsKept(rowNumber - 1, words);
}

std::string ReadFailureReason(platform::FileErrorKind kind) {
  switch (kind) {
    case platform::FileErrorKind::PrematureEnd: return "the file ends inside it";
    case platform::FileErrorKind::BadNumber: return "a value is not a number";
    case platform::FileErrorKind::OutOfRange: return "a value is out of range";
    case platform::FileErrorKind::MissingFile: return "the file is missing";
    case platform::FileErrorKind::CannotRead: return "the file cannot be read";
    case platform::FileErrorKind::NotFinite: return "a value is not finite";
  }
  return "the file cannot be read";
}

}  // namespace stiffener
