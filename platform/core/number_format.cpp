#include "platform/core/number_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/decimal_text.h"

namespace platform {

namespace {

// A display pattern: digit placeholders before and after the point, and an optional exponent.
// "0" is a digit always shown, "#" a digit shown only when it is significant.
struct Pattern {
  int integerPlaces = 0;    // all placeholders before the point
  int minIntegerDigits = 0; // the "0" placeholders among them
  bool hasPoint = false;
  int minFractionDigits = 0;
  int maxFractionDigits = 0;
  bool hasExponent = false;
  bool exponentPlus = false;  // "E+": the sign is always shown; "E-": only a minus
  int minExponentDigits = 0;
};

Pattern parsePattern(std::string_view text) {
  Pattern p;
  std::size_t i = 0;
  for (; i < text.size() && (text[i] == '#' || text[i] == '0'); ++i) {
    ++p.integerPlaces;
    if (text[i] == '0') ++p.minIntegerDigits;
  }
  if (i < text.size() && text[i] == '.') {
    p.hasPoint = true;
    for (++i; i < text.size() && (text[i] == '#' || text[i] == '0'); ++i) {
      if (text[i] == '0') {
        if (p.maxFractionDigits != p.minFractionDigits) break;  // "0" after "#": not supported
        ++p.minFractionDigits;
      }
      ++p.maxFractionDigits;
    }
  }
  if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e') &&
      (text[i + 1] == '+' || text[i + 1] == '-')) {
    p.hasExponent = true;
    p.exponentPlus = text[i + 1] == '+';
    for (i += 2; i < text.size() && text[i] == '0'; ++i) ++p.minExponentDigits;
    if (p.minExponentDigits == 0 || p.integerPlaces == 0) i = text.size() + 1;
  }
  if (p.integerPlaces + p.maxFractionDigits == 0) i = text.size() + 1;  // no digit at all
  if (i != text.size()) throw std::invalid_argument("unsupported number pattern: " + std::string(text));
  return p;
}

// Rounds the significant digits `d` (d1 at 10^exponent) to `keep` leading digits, half away from
// zero. Returns the kept digits as a whole number's text (which may be one digit longer after a
// carry, or "0").
std::string roundToLeadingDigits(const decimal::Digits& d, long keep) {
  if (keep <= 0) return keep == 0 && d.digits[0] >= '5' ? "1" : "0";
  std::string kept = d.digits.substr(0, static_cast<std::size_t>(std::min<long>(keep, d.digits.size())));
  kept.resize(static_cast<std::size_t>(keep), '0');
  if (static_cast<std::size_t>(keep) < d.digits.size() && d.digits[keep] >= '5') {
    long k = keep - 1;
    for (; k >= 0 && kept[k] == '9'; --k) kept[k] = '0';
    if (k < 0) kept.insert(kept.begin(), '1');
    else ++kept[k];
  }
  return kept;
}

void trimFraction(std::string& fraction, int minDigits) {
  while (static_cast<int>(fraction.size()) > minDigits && fraction.back() == '0') fraction.pop_back();
}

std::string fixedText(const decimal::Digits& d, const Pattern& p, char separator) {
  const int places = p.maxFractionDigits;
  std::string scaled = roundToLeadingDigits(d, static_cast<long>(d.exponent) + 1 + places);
  if (static_cast<int>(scaled.size()) < places) scaled.insert(0, places - scaled.size(), '0');
  std::string integer = scaled.substr(0, scaled.size() - places);
  std::string fraction = scaled.substr(scaled.size() - places);
  std::size_t firstNonZero = integer.find_first_not_of('0');
  integer = firstNonZero == std::string::npos ? "" : integer.substr(firstNonZero);
  if (static_cast<int>(integer.size()) < p.minIntegerDigits)
    integer.insert(0, p.minIntegerDigits - integer.size(), '0');
  trimFraction(fraction, p.minFractionDigits);
  return p.hasPoint ? integer + separator + fraction : integer;
}

std::string exponentText(const decimal::Digits& d, bool zero, const Pattern& p, char separator) {
  const int integerDigits = p.integerPlaces;
  const int kept = integerDigits + p.maxFractionDigits;
  std::string mantissa;
  long exponent = 0;
  if (zero) {
    mantissa.assign(static_cast<std::size_t>(kept), '0');
  } else {
    mantissa = roundToLeadingDigits(d, kept);
    exponent = d.exponent - (integerDigits - 1);
    if (static_cast<int>(mantissa.size()) > kept) {  // 9.996 -> 10.00: one more power of ten
      mantissa.pop_back();
      ++exponent;
    }
  }
  std::string integer = mantissa.substr(0, integerDigits);
  std::string fraction = mantissa.substr(integerDigits);
  trimFraction(fraction, p.minFractionDigits);
  std::string out = p.hasPoint ? integer + separator + fraction : integer;
  out += 'E';
  if (exponent < 0) out += '-';
  else if (p.exponentPlus) out += '+';
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < p.minExponentDigits)
    digits.insert(0, p.minExponentDigits - digits.size(), '0');
  return out + digits;
}

template <typename T>
std::string formatWithPattern(T value, std::string_view patternText, char separator, int significant) {
  const Pattern pattern = parsePattern(patternText);
  if (!std::isfinite(value)) return "-";
  const bool zero = value == 0;  // -0.0 too: an exact zero shows unsigned
  const decimal::Digits digits = decimal::significantDigits(std::fabs(value), significant);
  std::string body = pattern.hasExponent ? exponentText(digits, zero, pattern, separator)
                                         : fixedText(digits, pattern, separator);
  return (!zero && value < 0 ? "-" : "") + body;
}

template <typename T>
std::string generalForm(T value, char separator, int significant) {
  if (!std::isfinite(value)) return "-";
  if (value == 0) return "0";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                 significant);
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = separator;
    else if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace

std::string formatPattern(double value, std::string_view pattern, char decimalSeparator) {
  return formatWithPattern(value, pattern, decimalSeparator, 15);
}

std::string formatPattern(float value, std::string_view pattern, char decimalSeparator) {
  return formatWithPattern(value, pattern, decimalSeparator, 7);
}

std::string generalText(float value, char decimalSeparator) { return generalForm(value, decimalSeparator, 7); }

std::string generalText(double value, char decimalSeparator) { return generalForm(value, decimalSeparator, 15); }

}  // namespace platform
