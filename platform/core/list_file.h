#pragma once
// Sequential list files (project files, batch files, grade tables): fields separated by commas
// or line ends, text fields in double quotes, numbers with a point whatever the locale, lines
// ended by CR LF. Reading and writing never depend on the C locale.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

enum class FileErrorKind {
  MissingFile,   // the file does not exist
  CannotRead,    // it exists but cannot be read
  PrematureEnd,  // the file ended before the field that was asked for
  BadNumber,     // a field that should be a number is not one (also "inf", "nan")
  OutOfRange,    // a number that does not fit the field's kind
};

class FileError : public std::runtime_error {
 public:
  FileError(FileErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  FileErrorKind kind() const { return kind_; }

 private:
  FileErrorKind kind_;
};

// Reads the whole file (or a text) and hands out its fields one by one.
class ListFileReader {
 public:
  static ListFileReader open(const std::filesystem::path& path);  // throws FileError
  static ListFileReader fromText(std::string text);

  // True when nothing but blanks and line ends is left.
  bool atEnd() const;

  // Each read takes the next field; they throw FileError (PrematureEnd, BadNumber, OutOfRange).
  std::string readText();  // a quoted text without its quotes, or a bare field as it stands
  double readNumber();
  float readSingle();
  std::int16_t readInt16();

 private:
  explicit ListFileReader(std::string text) : text_(std::move(text)) {}
  std::string nextField(bool& quoted);
  std::string text_;
  std::size_t pos_ = 0;
};

// Builds a list file's text: fields of a line separated by commas, lines ended by CR LF.
class ListFileWriter {
 public:
  ListFileWriter& text(std::string_view value);  // written in double quotes
  ListFileWriter& number(double value);          // general form, 15 significant digits
  ListFileWriter& single(float value);           // general form, 7 significant digits
  ListFileWriter& int16(std::int16_t value);
  ListFileWriter& endLine();

  const std::string& contents() const { return out_; }

 private:
  void separate();
  std::string out_;
  bool lineStarted_ = false;
};

// The free-format reader of the profile catalogues: leading blanks skipped, a number ends at a
// comma, a blank or a line end, and the delimiter that ends it is consumed.
class FreeFormatNumberReader {
 public:
  static FreeFormatNumberReader open(const std::filesystem::path& path);  // throws FileError
  static FreeFormatNumberReader fromText(std::string text);

  bool atEnd() const;
  double next();  // throws FileError (PrematureEnd, BadNumber)

 private:
  explicit FreeFormatNumberReader(std::string text) : text_(std::move(text)) {}
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace platform
