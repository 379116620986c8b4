#include "platform/core/decimal_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

namespace {

// Reads the text as a number of type T (double or float), rounded once from the decimal value to
// T, so that a text that rounds to T's largest value is read as that value. A text whose value
// lies beyond T's range is OutOfRange; one too small for T reads as zero of its sign.
template <class T>
ParseStatus parseAs(std::string_view text, char decimalSeparator, T& result) {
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
  if (digits == 0) return ParseStatus::NotANumber;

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
    if (exponentDigits == 0) return ParseStatus::NotANumber;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return ParseStatus::NotANumber;

  const T zero = negative ? -T(0) : T(0);
  if (!nonZero) {
    result = zero;
    return ParseStatus::Ok;
  }
  const long order = orderOfMagnitude(mantissa, exponent);
  if (order > 400) return ParseStatus::OutOfRange;
  if (order < -400) {
    result = zero;
    return ParseStatus::Ok;
  }
  std::string normal = mantissa + 'e' + std::to_string(exponent);
  T value = 0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (order > 0) return ParseStatus::OutOfRange;
    value = 0;
  } else if (ec != std::errc() || end != normal.data() + normal.size()) {
    return ParseStatus::NotANumber;
  }
  result = negative ? -value : value;
  return ParseStatus::Ok;
}

}  // namespace

namespace {
template <class Result>
Result parseTo(std::string_view text, char decimalSeparator) {
  Result result;
  decltype(result.value) value = 0;
  result.status = parseAs(text, decimalSeparator, value);
  if (result.status == ParseStatus::Ok) result.value = value;
  return result;
}
}  // namespace

ParseResult parse(std::string_view text, char decimalSeparator) { return parseTo<ParseResult>(text, decimalSeparator); }

SingleParseResult parseSingle(std::string_view text, char decimalSeparator) {
  return parseTo<SingleParseResult>(text, decimalSeparator);
}

namespace {

// The exponent of to_chars' scientific form: "+XX" or "-XXX" after the 'e'.
int readExponent(const char* text, const char* end) {
  const bool negative = *text == '-';
  int exponent = 0;
  for (++text; text < end; ++text) exponent = exponent * 10 + (*text - '0');
  return negative ? -exponent : exponent;
}

// Copies the digits of to_chars' scientific form ("d.dddde+XX" or "de+XX") to `out`; returns
// their count and sets the exponent.
int splitScientific(const char* text, const char* end, char* out, int& exponent) {
  int n = 0;
  for (; *text != 'e'; ++text) {
    if (*text != '.') out[n++] = *text;
  }
  exponent = readExponent(text + 1, end);
  return n;
}

// The reference conversion: the exact binary value correctly rounded to `count` digits.
template <typename T>
int exactDigits(T magnitude, int count, char* out) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                 count - 1);
  int exponent = 0;
  splitScientific(buffer, end, out, exponent);
  return exponent;
}

// Powers of ten up to 10^20, the largest scale the exact path below needs.
constexpr std::array<unsigned __int128, 21> kPowersOfTen = [] {
  std::array<unsigned __int128, 21> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

constexpr int kIntegerPathDigits = 15;

// The same digits by integer arithmetic, several times cheaper than the general conversion, for
// values from 1e-5 up to below 10^count (count <= 15), where display values lie. The value is
// exactly m * 2^-shift, so (m * 10^k) >> shift are its first digits at scale 10^k, and the bits
// shifted out tell exactly on which side of the half the rest lies. Returns false outside that
// range and for an exact half, which the general conversion settles as it always has.
bool integerPathDigits(double magnitude, int count, char* out, int& exponent) {
  if (count > kIntegerPathDigits || !(magnitude >= 1e-5 && magnitude < static_cast<double>(kPowersOfTen[count])))
    return false;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);  // a normal number in this range
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;                  // magnitude = mantissa * 2^-shift, shift >= 3
  const int binaryExponent = biased - 1023;
  // floor(log10(2^binaryExponent)): the decimal exponent of the value or one less.
  int k = count - 1 - ((binaryExponent * 78913) >> 18);
  const unsigned __int128 lower = kPowersOfTen[count - 1];
  const unsigned __int128 upper = kPowersOfTen[count];
  unsigned __int128 scaled = 0, digits = 0;
  for (;;) {
    if (k < 0 || k >= static_cast<int>(kPowersOfTen.size())) return false;
    scaled = mantissa * kPowersOfTen[k];
    digits = scaled >> shift;
    if (digits >= upper) --k;
    else if (digits < lower) ++k;
    else break;
  }
  const unsigned __int128 rest = scaled - (digits << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  if (rest == half) return false;
  exponent = count - 1 - k;
  if (rest > half && ++digits == upper) {  // 9.99...9 rounds to 10.0...0
    digits = lower;
    ++exponent;
  }
  auto whole = static_cast<std::uint64_t>(digits);
  for (int i = count - 1; i >= 0; --i, whole /= 10) out[i] = static_cast<char>('0' + whole % 10);
  return true;
}

Digits digitsOf(const char* digits, int count, int exponent) {
  Digits out;
  out.digits.assign(digits, static_cast<std::size_t>(count));
  out.exponent = exponent;
  return out;
}

}  // namespace

int significantDigitsInto(double magnitude, int count, char* out) {
  if (magnitude == 0) {
    std::memset(out, '0', static_cast<std::size_t>(count));
    return 0;
  }
  int exponent = 0;
  if (integerPathDigits(magnitude, count, out, exponent)) return exponent;
  return exactDigits(magnitude, count, out);
}

int significantDigitsInto(float magnitude, int count, char* out) {
  if (magnitude == 0) {
    std::memset(out, '0', static_cast<std::size_t>(count));
    return 0;
  }
  // A float's value is exactly a double's.
  int exponent = 0;
  if (integerPathDigits(magnitude, count, out, exponent)) return exponent;
  return exactDigits(magnitude, count, out);
}

Digits significantDigits(double magnitude, int count) {
  char digits[kMaxSignificantDigits];
  const int exponent = significantDigitsInto(magnitude, count, digits);
  return digitsOf(digits, count, exponent);
}

Digits significantDigits(float magnitude, int count) {
  char digits[kMaxSignificantDigits];
  const int exponent = significantDigitsInto(magnitude, count, digits);
  return digitsOf(digits, count, exponent);
}

}  // namespace platform::decimal
