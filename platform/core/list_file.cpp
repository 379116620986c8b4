#include "platform/core/list_file.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/core/decimal_text.h"
#include "platform/core/number_parse.h"

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string readWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) throw FileError(FileErrorKind::MissingFile, "file not found: " + path.string());
  if (std::filesystem::is_directory(status)) throw FileError(FileErrorKind::CannotRead, "not a file: " + path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(FileErrorKind::CannotRead, "cannot read file: " + path.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(FileErrorKind::CannotRead, "cannot read file: " + path.string());
  // A byte-order mark written by a Windows editor is not part of the first value.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

// Consumes one line end (CR LF, LF or a lone CR) at pos, if there is one.
void consumeLineEnd(const std::string& text, std::size_t& pos) {
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
}

// After a value that ended at a blank: the blanks and one following comma or line end belong to
// the delimiter, so "1 , 2" and "1 2" are two values, not three.
void consumeDelimiterAfterBlank(const std::string& text, std::size_t& pos) {
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == ',') ++pos;
  else consumeLineEnd(text, pos);
}

void consumeDelimiter(const std::string& text, std::size_t& pos) {
  if (pos >= text.size()) return;
  if (text[pos] == ',') ++pos;
  else if (isLineEnd(text[pos])) consumeLineEnd(text, pos);
  else consumeDelimiterAfterBlank(text, pos);
}

// The line of pos, counted on from a position whose line is known, so reading a whole file
// stays linear in its size.
std::size_t lineAt(const std::string& text, std::size_t pos, std::size_t from, std::size_t lineOfFrom) {
  std::size_t line = lineOfFrom;
  for (std::size_t i = from; i < pos && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

bool onlyBlanksAndLineEnds(const std::string& text, std::size_t pos) {
  for (; pos < text.size(); ++pos) {
    if (!isBlank(text[pos]) && !isLineEnd(text[pos])) return false;
  }
  return true;
}

double parseFileNumber(const std::string& field, const std::string& where) {
  decimal::ParseResult parsed = decimal::parse(field);
  if (parsed.status == decimal::ParseStatus::NotANumber)
    throw FileError(FileErrorKind::BadNumber, where + ": not a number: \"" + field + "\"");
  if (parsed.status == decimal::ParseStatus::OutOfRange)
    throw FileError(FileErrorKind::OutOfRange, where + ": number out of range: " + field);
  return parsed.value;
}

float parseFileSingle(const std::string& field, const std::string& where) {
  decimal::SingleParseResult parsed = decimal::parseSingle(field);
  if (parsed.status == decimal::ParseStatus::NotANumber)
    throw FileError(FileErrorKind::BadNumber, where + ": not a number: \"" + field + "\"");
  if (parsed.status == decimal::ParseStatus::OutOfRange)
    throw FileError(FileErrorKind::OutOfRange, where + ": number out of range for a single-precision field");
  return parsed.value;
}

// A value near the top of the double range whose rounded text lies above the largest double
// would not read back: its last digit is taken one step toward zero (1.79769313486231E+308).
void stepLastDigitTowardZero(char* begin, char* end) {
  char* mantissaEnd = std::find(begin, end, 'e');
  for (char* c = mantissaEnd; c != begin;) {
    --c;
    if (*c < '0' || *c > '9') continue;
    if (*c != '0') {
      --*c;
      return;
    }
    *c = '9';  // borrow from the digit before
  }
}

void appendGeneral(std::string& out, double value, int significant) {
  if (!std::isfinite(value)) throw FileError(FileErrorKind::NotFinite, "a value to be written is not a number");
  if (value == 0) {  // also -0: written as the files hold it
    out += '0';
    return;
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant);
  if (decimal::parse(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).status ==
      decimal::ParseStatus::OutOfRange)
    stepLastDigitTowardZero(buffer, end);
  for (char* c = buffer; c != end; ++c) out += *c == 'e' ? 'E' : *c;
}

void appendGeneral(std::string& out, float value) {
  if (!std::isfinite(value)) throw FileError(FileErrorKind::NotFinite, "a value to be written is not a number");
  if (value == 0) {
    out += '0';
    return;
  }
  // Seven significant digits, as the files hold single values; more only where seven would read
  // back as another value (a typed 1.3333333), so that a saved case opens unchanged.
  char buffer[64];
  char* end = buffer;
  for (int significant = 7; significant <= 9; ++significant) {
    end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant).ptr;
    float reread = 0;
    if (std::from_chars(buffer, end, reread).ec == std::errc() && reread == value) break;
  }
  for (char* c = buffer; c != end; ++c) out += *c == 'e' ? 'E' : *c;
}

}  // namespace

// ---- ListFileReader ----

ListFileReader ListFileReader::open(const std::filesystem::path& path) { return ListFileReader(readWholeFile(path)); }

ListFileReader ListFileReader::fromText(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return ListFileReader(std::move(text));
}

bool ListFileReader::atEnd() const { return onlyBlanksAndLineEnds(text_, pos_); }

std::string ListFileReader::where() const {
  if (pos_ < linePos_) linePos_ = 0, lineOfPos_ = 1;
  lineOfPos_ = lineAt(text_, pos_, linePos_, lineOfPos_);
  linePos_ = pos_;
  return "value " + std::to_string(valuesRead_ + 1) + " (line " + std::to_string(lineOfPos_) + ")";
}

std::string ListFileReader::nextField(bool& quoted, bool blankEndsField) {
  // Blanks and line ends before a value are skipped: empty lines are no values.
  while (pos_ < text_.size() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_]))) ++pos_;
  if (pos_ >= text_.size())
    throw FileError(FileErrorKind::PrematureEnd, "the file ends before " + where());
  const std::string location = where();
  std::string field;
  quoted = text_[pos_] == '"';
  if (quoted) {
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos)
      throw FileError(FileErrorKind::PrematureEnd, "the file ends inside the text of " + location);
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    // Anything between the closing quote and the delimiter is not part of the text.
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    consumeDelimiter(text_, pos_);
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_]) &&
           !(blankEndsField && isBlank(text_[pos_])))
      ++pos_;
    field = text_.substr(start, pos_ - start);
    field.erase(field.find_last_not_of(" \t") + 1);
    consumeDelimiter(text_, pos_);
  }
  ++valuesRead_;
  lastLocation_ = location;
  return field;
}

std::string ListFileReader::readText() {
  bool quoted = false;
  return nextField(quoted, false);
}

std::string ListFileReader::numberField() {
  bool quoted = false;
  std::string field = nextField(quoted, true);
  if (quoted) throw FileError(FileErrorKind::BadNumber, lastLocation_ + ": a text where a number belongs: \"" + field + "\"");
  return field;
}

double ListFileReader::readNumber() { return parseFileNumber(numberField(), lastLocation_); }

float ListFileReader::readSingle() { return parseFileSingle(numberField(), lastLocation_); }

std::int16_t ListFileReader::readInt16() {
  double value = readNumber();
  try {
    return toInt16Rounded(value);
  } catch (const OverflowError&) {
    throw FileError(FileErrorKind::OutOfRange, lastLocation_ + ": number out of range for a whole-number field");
  }
}

// ---- ListFileWriter ----

void ListFileWriter::separate() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

ListFileWriter& ListFileWriter::text(std::string_view value) {
  separate();
  out_ += '"';
  for (char c : value) {
    // A double quote would end the text early and a line end would shift every later line, so
    // neither is written inside a text: the file must always read back.
    if (c == '"') out_ += '\'';
    else if (isLineEnd(c)) out_ += ' ';
    else out_ += c;
  }
  out_ += '"';
  return *this;
}

ListFileWriter& ListFileWriter::number(double value) {
  separate();
  appendGeneral(out_, value, 15);
  return *this;
}

ListFileWriter& ListFileWriter::single(float value) {
  separate();
  appendGeneral(out_, value);
  return *this;
}

ListFileWriter& ListFileWriter::int16(std::int16_t value) {
  separate();
  out_ += std::to_string(value);
  return *this;
}

ListFileWriter& ListFileWriter::endLine() {
  out_ += "\r\n";
  lineStarted_ = false;
  return *this;
}

// ---- FreeFormatNumberReader ----

FreeFormatNumberReader FreeFormatNumberReader::open(const std::filesystem::path& path) {
  return FreeFormatNumberReader(readWholeFile(path));
}

FreeFormatNumberReader FreeFormatNumberReader::fromText(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return FreeFormatNumberReader(std::move(text));
}

bool FreeFormatNumberReader::atEnd() const { return onlyBlanksAndLineEnds(text_, pos_); }

double FreeFormatNumberReader::next() {
  std::string location;
  std::string field = nextField(location);
  return parseFileNumber(field, location);
}

float FreeFormatNumberReader::nextSingle() {
  std::string location;
  std::string field = nextField(location);
  return parseFileSingle(field, location);
}

std::string FreeFormatNumberReader::nextField(std::string& location) {
  while (pos_ < text_.size() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_]))) ++pos_;
  ++valuesRead_;
  location = "value " + std::to_string(valuesRead_) + " (line " + std::to_string(lineAt(text_, pos_, 0, 1)) + ")";
  if (pos_ >= text_.size()) throw FileError(FileErrorKind::PrematureEnd, "the file ends before " + location);
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !isBlank(text_[pos_]) && !isLineEnd(text_[pos_])) ++pos_;
  std::string field = text_.substr(start, pos_ - start);
  consumeDelimiter(text_, pos_);
  return field;
}

double keepSingleRounding(double value) {
  const std::optional<float> rounded = std::isfinite(value) ? roundToSingle(value) : std::nullopt;
  if (!rounded) return value;
  const double single = static_cast<double>(*rounded);
  if (single == value) return value;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::general, 15);
  double reread = 0;
  const auto parsed = std::from_chars(buffer, written.ptr, reread);
  if (parsed.ec == std::errc() && reread == value) return single;
  return value;
}

}  // namespace platform

