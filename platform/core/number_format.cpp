#include "platform/core/number_format.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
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

// The significant digits of a value's decimal text: digits[0] stands at 10^exponent.
struct DecimalText {
  char digits[decimal::kMaxSignificantDigits];
  int count = 0;
  int exponent = 0;
};

template <typename T>
DecimalText decimalTextOf(T magnitude, int significant) {
  DecimalText d;
  d.count = significant;
  d.exponent = decimal::significantDigitsInto(magnitude, significant, d.digits);
  return d;
}

// The leading `keep` digits of a decimal text rounded half away from zero, as a whole number:
// the digits held in `lead` (one more than kept after a carry, or a single "0" or "1" when
// nothing is kept), followed by `zeros` zeros past the text's own digits.
struct RoundedDigits {
  char lead[decimal::kMaxSignificantDigits + 1];
  int leadCount = 0;
  long zeros = 0;

  long size() const { return leadCount + zeros; }
  // Digit i of the whole number written with leading zeros to `width` digits.
  char padded(long width, long i) const {
    const long k = i - (width - size());
    return k >= 0 && k < leadCount ? lead[k] : '0';
  }
};

RoundedDigits roundToLeadingDigits(const DecimalText& d, long keep) {
  RoundedDigits r;
  if (keep <= 0) {
    r.lead[0] = keep == 0 && d.digits[0] >= '5' ? '1' : '0';
    r.leadCount = 1;
    return r;
  }
  const int taken = static_cast<int>(std::min<long>(keep, d.count));
  std::memcpy(r.lead + 1, d.digits, static_cast<std::size_t>(taken));
  r.zeros = keep - taken;
  // lead[0] is kept free for a carry out of the leading digit.
  bool carriedOut = false;
  if (keep < d.count && d.digits[keep] >= '5') {
    int k = taken;
    for (; k >= 1 && r.lead[k] == '9'; --k) r.lead[k] = '0';
    if (k >= 1) ++r.lead[k];
    else carriedOut = true;
  }
  if (carriedOut) {
    r.lead[0] = '1';
    r.leadCount = taken + 1;
  } else {
    std::memmove(r.lead, r.lead + 1, static_cast<std::size_t>(taken));
    r.leadCount = taken;
  }
  return r;
}

// The text being written, on the stack unless its length bound needs the heap, so that a label's
// text costs no allocation beyond its own string.
class TextOut {
 public:
  explicit TextOut(long bound) {
    if (bound > kStackChars) {
      heap_.resize(static_cast<std::size_t>(bound));
      begin_ = heap_.data();
    }
    end_ = begin_;
  }
  void put(char c) { *end_++ = c; }
  void put(char c, long count) {
    std::memset(end_, c, static_cast<std::size_t>(count));
    end_ += count;
  }
  void put(const char* text, long count) {
    std::memcpy(end_, text, static_cast<std::size_t>(count));
    end_ += count;
  }
  std::string str() const { return std::string(begin_, end_); }

 private:
  static constexpr long kStackChars = 64;
  char stack_[kStackChars];
  std::string heap_;
  char* begin_ = stack_;
  char* end_ = stack_;
};

// Writes the digits [from, to) of `r`, read as if padded on the left to `width` digits: the
// padding zeros, the held digits, the trailing zeros.
void putDigits(TextOut& out, const RoundedDigits& r, long width, long from, long to) {
  if (from >= to) return;
  const long leadStart = width - r.size();
  const long leadEnd = leadStart + r.leadCount;
  const long copyFrom = std::clamp(from, leadStart, leadEnd);
  const long copyTo = std::clamp(to, leadStart, leadEnd);
  out.put('0', std::max(0L, std::min(to, leadStart) - from));
  out.put(r.lead + (copyFrom - leadStart), copyTo - copyFrom);
  out.put('0', std::max(0L, to - std::max(from, leadEnd)));
}

// The end of a fraction [from, to) once trailing zeros beyond its required digits are dropped.
long trimmedFraction(const RoundedDigits& r, long width, long from, long to, int minDigits) {
  long end = to;
  while (end - from > minDigits && r.padded(width, end - 1) == '0') --end;
  return end;
}

std::string fixedText(bool negative, const DecimalText& d, const Pattern& p, char separator) {
  const int places = p.maxFractionDigits;
  const RoundedDigits scaled = roundToLeadingDigits(d, static_cast<long>(d.exponent) + 1 + places);
  const long width = std::max<long>(scaled.size(), places);
  const long integerEnd = width - places;
  long integerStart = 0;
  while (integerStart < integerEnd && scaled.padded(width, integerStart) == '0') ++integerStart;
  const long integerDigits = integerEnd - integerStart;

  TextOut out(2 + std::max<long>(width, p.minIntegerDigits) + places);
  if (negative) out.put('-');
  out.put('0', std::max(0L, p.minIntegerDigits - integerDigits));
  putDigits(out, scaled, width, integerStart, integerEnd);
  if (p.hasPoint) {
    out.put(separator);
    putDigits(out, scaled, width, integerEnd, trimmedFraction(scaled, width, integerEnd, width, p.minFractionDigits));
  }
  return out.str();
}

std::string exponentText(bool negative, const DecimalText& d, bool zero, const Pattern& p, char separator) {
  const int integerDigits = p.integerPlaces;
  const long kept = integerDigits + p.maxFractionDigits;
  RoundedDigits mantissa;
  long exponent = 0;
  if (zero) {
    mantissa.lead[0] = '0';
    mantissa.leadCount = 1;
    mantissa.zeros = kept - 1;
  } else {
    mantissa = roundToLeadingDigits(d, kept);
    exponent = d.exponent - (integerDigits - 1);
    if (mantissa.size() > kept) {  // 9.996 -> 10.00: one more power of ten
      if (mantissa.zeros > 0) --mantissa.zeros;
      else --mantissa.leadCount;
      ++exponent;
    }
  }
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, exponent < 0 ? -exponent : exponent);
  const long written = end - digits;

  TextOut out(4 + kept + std::max<long>(written, p.minExponentDigits));
  if (negative) out.put('-');
  putDigits(out, mantissa, kept, 0, integerDigits);
  if (p.hasPoint) {
    out.put(separator);
    putDigits(out, mantissa, kept, integerDigits,
              trimmedFraction(mantissa, kept, integerDigits, kept, p.minFractionDigits));
  }
  out.put('E');
  if (exponent < 0) out.put('-');
  else if (p.exponentPlus) out.put('+');
  out.put('0', std::max(0L, p.minExponentDigits - written));
  out.put(digits, written);
  return out.str();
}

template <typename T>
std::string formatWithPattern(T value, std::string_view patternText, char separator, int significant) {
  const Pattern pattern = parsePattern(patternText);
  if (!std::isfinite(value)) return "-";
  const bool zero = value == 0;  // -0.0 too: an exact zero shows unsigned
  const bool negative = !zero && value < 0;
  const DecimalText digits = decimalTextOf(std::fabs(value), significant);
  return pattern.hasExponent ? exponentText(negative, digits, zero, pattern, separator)
                             : fixedText(negative, digits, pattern, separator);
}

// Shortest text of at most `significant` digits, as printf's "%.*G" writes it with its trailing
// zeros removed: plain from 1E-04 up to below 10^significant, else "d.dddE+XX".
template <typename T>
std::string generalForm(T value, char separator, int significant) {
  if (!std::isfinite(value)) return "-";
  if (value == 0) return "0";
  const DecimalText d = decimalTextOf(std::fabs(value), significant);
  int used = d.count;
  while (used > 1 && d.digits[used - 1] == '0') --used;
  const int x = d.exponent;
  TextOut out(16 + significant);
  if (value < 0) out.put('-');
  if (x < -4 || x >= significant) {
    out.put(d.digits[0]);
    if (used > 1) {
      out.put(separator);
      out.put(d.digits + 1, used - 1);
    }
    out.put('E');
    out.put(x < 0 ? '-' : '+');
    const int magnitude = x < 0 ? -x : x;
    if (magnitude < 10) out.put('0');
    char digits[8];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
    out.put(digits, end - digits);
  } else if (x >= 0) {
    out.put(d.digits, x + 1);
    if (used > x + 1) {
      out.put(separator);
      out.put(d.digits + x + 1, used - x - 1);
    }
  } else {
    out.put('0');
    out.put(separator);
    out.put('0', -x - 1);
    out.put(d.digits, used);
  }
  return out.str();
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
