#include "platform/core/decimal_text.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace platform::decimal {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal order of the first non-zero digit of a validated mantissa and exponent, used to tell
// an overflow from an underflow when from_chars reports a range error.
long orderOfMagnitude(std::string_view mantissa, long exponent) {
  long pointAt = static_cast<long>(mantissa.find('.'));
  if (pointAt < 0) pointAt = static_cast<long>(mantissa.size());
  for (long i = 0; i < static_cast<long>(mantissa.size()); ++i) {
    if (mantissa[i] >= '1' && mantissa[i] <= '9') {
      return exponent + (i < pointAt ? pointAt - i - 1 : pointAt - i);
    }
  }
  return 0;
}

}  // namespace

ParseResult parse(std::string_view text, char decimalSeparator) {
  ParseResult result;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Mantissa, rewritten with a point for from_chars.
  std::string mantissa;
  std::size_t digits = 0;
  bool point = false;
  bool nonZero = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (isDigit(c)) {
      mantissa += c;
      ++digits;
      nonZero = nonZero || c != '0';
    } else if (c == decimalSeparator && !point) {
      mantissa += '.';
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return result;

  // Exponent, clamped so that absurd exponents cannot overflow the accumulator.
  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::size_t exponentDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) {
      if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponentDigits == 0) return result;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return result;

  result.status = ParseStatus::Ok;
  if (!nonZero) {
    result.value = negative ? -0.0 : 0.0;
    return result;
  }
  const long order = orderOfMagnitude(mantissa, exponent);
  if (order > 400) {
    result.status = ParseStatus::OutOfRange;
    return result;
  }
  if (order < -400) {
    result.value = negative ? -0.0 : 0.0;
    return result;
  }
  std::string normal = mantissa + 'e' + std::to_string(exponent);
  double value = 0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (order > 0) {
      result.status = ParseStatus::OutOfRange;
      return result;
    }
    value = 0;
  } else if (ec != std::errc() || end != normal.data() + normal.size()) {
    result.status = ParseStatus::NotANumber;
    return result;
  }
  result.value = negative ? -value : value;
  return result;
}

namespace {

template <typename T>
Digits digitsOf(T magnitude, int count) {
  Digits out;
  if (magnitude == 0) {
    out.digits.assign(static_cast<std::size_t>(count), '0');
    return out;
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, count - 1);
  // "d.ddddde+XX" (or "de+XX" for a single digit)
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = text.find('e');
  for (std::size_t k = 0; k < e; ++k) {
    if (text[k] != '.') out.digits += text[k];
  }
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  out.exponent);
  return out;
}

}  // namespace

Digits significantDigits(double magnitude, int count) { return digitsOf(magnitude, count); }
Digits significantDigits(float magnitude, int count) { return digitsOf(magnitude, count); }

}  // namespace platform::decimal
