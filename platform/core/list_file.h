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
  NotFinite,     // a value to be written is infinite or not a number (it could not be read back)
};

class FileError : public std::runtime_error {
 public:
  FileError(FileErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  FileErrorKind kind() const { return kind_; }

 private:
  FileErrorKind kind_;
};

// Reads the whole file (or a text) and hands out its fields one by one. Blanks and line ends
// before a field are skipped (empty lines hold no field); a quoted text ends at its closing quote
// (a comma inside belongs to the text); a bare text ends at a comma or the line end; a number
// ends at a comma, a blank or the line end. Numbers take an optional sign, a point as decimal
// separator (with or without a leading zero) and an exponent with E or D. A field that is not a
// number where one belongs, the empty field and "inf"/"nan" included, is a BadNumber error, never
// a silent 0. Error messages name the value's position and line.
class ListFileReader {
 public:
  static ListFileReader open(const std::filesystem::path& path);  // throws FileError
  static ListFileReader fromText(std::string text);

  // True when nothing but blanks and line ends is left.
  bool atEnd() const;

  // Each read takes the next field; they throw FileError (PrematureEnd, BadNumber, OutOfRange).
  std::string readText();  // a quoted text without its quotes, or a bare field without its blanks
  double readNumber();
  float readSingle();         // rounded once from its text to single precision; beyond its range is OutOfRange
  std::int16_t readInt16();   // rounded half to even; beyond -32768..32767 is OutOfRange

  // How many fields have been read so far.
  std::size_t valuesRead() const { return valuesRead_; }

 private:
  explicit ListFileReader(std::string text) : text_(std::move(text)) {}
  std::string nextField(bool& quoted, bool blankEndsField);
  std::string numberField();  // the next field, which must not be a quoted text
  std::string where() const;
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t valuesRead_ = 0;
  std::string lastLocation_;
  mutable std::size_t linePos_ = 0;    // a position whose line is known
  mutable std::size_t lineOfPos_ = 1;  // that line
};

// A number field that held a typed single-precision value is written with 15 digits, which the
// float-rounded double does not survive exactly. When the 15-digit text of the nearest
// single-precision value reads back as `value`, that single-precision value is what was written,
// and it is returned; otherwise value itself.
double keepSingleRounding(double value);

// Builds a list file's text: fields of a line separated by commas, lines ended by CR LF. Numbers
// are written with a point and no blanks, whole values without a point ("210000"), fractions
// without trailing zeros ("1.15"), and large or small magnitudes with an exponent ("1E+07").
// Writing an infinite or NaN value throws FileError (NotFinite): it could not be read back.
class ListFileWriter {
 public:
  // Written in double quotes; a double quote inside becomes an apostrophe and a line end a blank,
  // so that the file always reads back field for field.
  ListFileWriter& text(std::string_view value);
  // General form, 15 significant digits; at the top of the double range, where the rounded text
  // would lie above the largest double, the last digit is rounded toward zero instead.
  ListFileWriter& number(double value);
  ListFileWriter& single(float value);           // general form, 7 significant digits (8 or 9 where 7 do not read back)
  ListFileWriter& int16(std::int16_t value);
  ListFileWriter& endLine();

  const std::string& contents() const { return out_; }

 private:
  void separate();
  std::string out_;
  bool lineStarted_ = false;
};

// The free-format reader of the profile catalogues: leading blanks and line ends skipped, a number
// ends at a comma, a blank or a line end, and the delimiter that ends it is consumed (blanks
// followed by a comma count as one delimiter). So rows may be spread over lines at will.
class FreeFormatNumberReader {
 public:
  static FreeFormatNumberReader open(const std::filesystem::path& path);  // throws FileError
  static FreeFormatNumberReader fromText(std::string text);

  bool atEnd() const;  // true when nothing but blanks and line ends is left
  double next();       // throws FileError (PrematureEnd, BadNumber, OutOfRange)
  float nextSingle();  // the same, rounded once from its text to single precision

 private:
  explicit FreeFormatNumberReader(std::string text) : text_(std::move(text)) {}
  std::string nextField(std::string& location);
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t valuesRead_ = 0;
};

}  // namespace platform
