#include "platform/core/number_parse.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/core/decimal_text.h"
#include "platform/core/number_format.h"

namespace platform {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v >= 0 && v < base ? v : -1;
}

void removeLeadingBlanks(std::string& text) { text.erase(0, text.find_first_not_of(' ')); }

void replaceAll(std::string& text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
}

// The typed value as a single-precision number; a value beyond its range is an overflow.
float toSingle(double value, const std::string& text) {
  if (const auto single = roundToSingle(value)) return *single;
  throw OverflowError(text);
}

// The typed decimal text rounded straight to single precision.
float parseToSingle(std::string_view number, char separator, const std::string& text) {
  const decimal::SingleParseResult parsed = decimal::parseSingle(number, separator);
  if (parsed.status == decimal::ParseStatus::NotANumber) throw ConversionError(text);
  if (parsed.status == decimal::ParseStatus::OutOfRange) throw OverflowError(text);
  return parsed.value;
}

// Digits of an &H or &O number from i on; stops at the first character that is not one. Returns
// false when there is no digit.
bool readBasedNumber(std::string_view text, std::size_t& i, int base, double& value) {
  bool any = false;
  value = 0;
  for (; i < text.size(); ++i) {
    int d = digitValue(text[i], base);
    if (d < 0) break;
    any = true;
    if (value < 1e40) value = value * base + d;  // beyond this it is an overflow anyway
  }
  return any;
}

// Point system: the longest leading number, blanks, tabs and line feeds skipped anywhere.
float readLeniently(const std::string& text) {
  std::string clean;  // what was read, without the skipped characters
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') clean += c;
  }
  std::size_t i = 0;
  if (clean.size() >= 2 && clean[0] == '&') {
    char kind = clean[1];
    int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    double value = 0;
    i = 2;
    if (base == 0 || !readBasedNumber(clean, i, base, value)) return 0.0f;
    return toSingle(value, text);
  }
  std::string number;
  if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) number += clean[i++];
  bool point = false;
  std::size_t digits = 0;
  for (; i < clean.size(); ++i) {
    if (isDigit(clean[i])) {
      ++digits;
    } else if (clean[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += clean[i];
  }
  if (digits == 0) return 0.0f;
  // An exponent counts only when it has digits: "1e" reads as 1.
  if (i < clean.size() && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "E";
    if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) exponent += clean[j++];
    std::size_t start = j;
    while (j < clean.size() && isDigit(clean[j])) exponent += clean[j++];
    if (j > start) number += exponent;
  }
  return parseToSingle(number, '.', text);
}

// Comma system: the whole text must be one number with the comma as decimal separator
// (trailing blanks allowed); anything else is a type mismatch.
float readStrictly(const std::string& text) {
  std::string_view body(text);
  body = body.substr(0, body.find_last_not_of(' ') + 1);
  if (body.size() >= 2 && body[0] == '&') {
    char kind = body[1];
    int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    double value = 0;
    std::size_t i = 2;
    if (base == 0 || !readBasedNumber(body, i, base, value) || i != body.size())
      throw ConversionError(text);
    return toSingle(value, text);
  }
  // The decimal reader also takes D as an exponent letter; a comma system's conversion does not.
  if (body.find_first_of("Dd") != std::string_view::npos) throw ConversionError(text);
  return parseToSingle(body, ',', text);
}

constexpr Quantity kUnnamed{"the number", ""};

// The message names the quantity and shows its value in E form, as a result label too wide for
// its place does; a value that is no number is said so.
void checkInt16Range(double value, double rounded, const Quantity& quantity) {
  if (std::isfinite(value) && rounded >= -32768.0 && rounded <= 32767.0) return;
  std::string name(quantity.name);
  if (std::isnan(value)) throw QuantityOutOfRange(name + " has no value");
  std::string unit = quantity.unit.empty() ? std::string() : " " + std::string(quantity.unit);
  if (std::isinf(value)) throw QuantityOutOfRange(name + " has no finite value");
  throw QuantityOutOfRange(name + " = " + formatPattern(value, "0.00E+0", quantity.decimalSeparator) + unit +
                           " is outside -32768 to 32767" + unit);
}

}  // namespace

std::optional<float> roundToSingle(double value) {
  // Half a step of the last single above FLT_MAX: from there on a value rounds to infinity.
  constexpr double kFirstBeyondSingle = 0x1.ffffffp+127;
  if (!(std::fabs(value) < kFirstBeyondSingle)) return std::nullopt;
  if (std::fabs(value) > FLT_MAX) return value > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(value);
}

int DetectDecimalSeparator(const SystemDecimalFormatter& formatOnePointOne) {
  const int order = formatOnePointOne().compare("1.1");
  return order == 0 ? 0 : order < 0 ? -1 : 1;
}

float ToNumber(std::string& text, int decimalSeparatorFlag) {
  removeLeadingBlanks(text);
  if (decimalSeparatorFlag == 0) {
    replaceAll(text, ',', '.');
    return readLeniently(text);
  }
  replaceAll(text, '.', ',');
  return readStrictly(text);
}

std::int16_t toInt16Rounded(double value, const Quantity& quantity) {
  if (!std::isfinite(value) || std::fabs(value) > 1e6) checkInt16Range(value, value, quantity);
  double lower = std::floor(value);
  double fraction = value - lower;  // exact for values of this size
  double rounded = lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) rounded = lower + 1;
  checkInt16Range(value, rounded, quantity);
  return static_cast<std::int16_t>(rounded);
}

std::int16_t toInt16Floor(double value, const Quantity& quantity) {
  if (!std::isfinite(value) || std::fabs(value) > 1e6) checkInt16Range(value, value, quantity);
  double rounded = std::floor(value);
  checkInt16Range(value, rounded, quantity);
  return static_cast<std::int16_t>(rounded);
}

std::int16_t toInt16Rounded(double value) { return toInt16Rounded(value, kUnnamed); }
std::int16_t toInt16Floor(double value) { return toInt16Floor(value, kUnnamed); }

// Said as the 16-bit conversions say it: the value in E form and the range it left.
[[noreturn]] void outsideInt32Range(double value) {
  if (std::isnan(value)) throw QuantityOutOfRange("the number has no value");
  if (std::isinf(value)) throw QuantityOutOfRange("the number has no finite value");
  throw QuantityOutOfRange("the number = " + formatPattern(value, "0.00E+0") + " is outside -2.15E+9 to 2.15E+9");
}

std::int32_t toInt32Rounded(double value) {
  if (!std::isfinite(value) || value < -2147483648.5 || value > 2147483647.5) outsideInt32Range(value);
  const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  if (rounded < -2147483648.0 || rounded > 2147483647.0) outsideInt32Range(value);
  return static_cast<std::int32_t>(rounded);
}

}  // namespace platform
