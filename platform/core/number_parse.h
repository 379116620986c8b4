#pragma once
// Reading typed numbers, and the checked conversions to 16-bit integers.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The conversion error of a strict read: a text that is not a number (type mismatch).
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text) : std::runtime_error("type mismatch: " + text) {}
};

// A value that does not fit the integer it is converted to, or is not finite.
class OverflowError : public std::runtime_error {
 public:
  explicit OverflowError(const std::string& what) : std::runtime_error("overflow: " + what) {}

 protected:
  struct Worded {};
  OverflowError(Worded, const std::string& text) : std::runtime_error(text) {}
};

// A named quantity that has no value or does not fit the whole number it is converted to; what()
// is the whole message, in the engineer's words ("the distance zt = 5.00E+29 mm is outside -32768
// to 32767 mm").
class QuantityOutOfRange : public OverflowError {
 public:
  explicit QuantityOutOfRange(const std::string& text) : OverflowError(Worded{}, text) {}
};

// What a checked conversion calls the value in its message: the window's own name of the
// quantity, its unit ("" for none) and the screen's decimal separator for the value.
struct Quantity {
  std::string_view name;
  std::string_view unit;
  char decimalSeparator = '.';
};

// How the system formats 1.1 with the pattern "0.0" (injectable: Qt's system locale in the
// programs, a fixed text in tests).
using SystemDecimalFormatter = std::function<std::string()>;

// 0 when the system writes "1.1"; otherwise -1 or 1 (the binary comparison of its text with
// "1.1"), and the comma is taken as the decimal separator.
int DetectDecimalSeparator(const SystemDecimalFormatter& formatOnePointOne);

// The decimal separator the screen shows for a DecimalSeparatorFlag.
inline char displaySeparator(int decimalSeparatorFlag) { return decimalSeparatorFlag == 0 ? '.' : ','; }

// Text of a box to a single-precision number. Removes the leading blanks and rewrites the
// separators in text (point system: "," -> "."; comma system: "." -> ","). On a point system the
// read is lenient (blanks inside skipped, &H / &O prefixes, the leading number or 0); on a comma
// system it is strict and a non-number, the empty text included, throws ConversionError. On both
// systems a value beyond the single-precision range throws OverflowError. Locale-free: the C
// locale is never consulted.
float ToNumber(std::string& text, int decimalSeparatorFlag);

// The value rounded to single precision, or nullopt when it rounds beyond the largest single (a
// value a little above FLT_MAX still rounds to FLT_MAX, as its decimal text does).
std::optional<float> roundToSingle(double value);

// Conversions to 16-bit integers; a non-finite or out-of-range value throws QuantityOutOfRange
// naming the quantity (a value without a name is called "the number").
std::int16_t toInt16Rounded(double value, const Quantity& quantity);  // rounds half to even
std::int16_t toInt16Floor(double value, const Quantity& quantity);    // Int(): rounds down
std::int16_t toInt16Rounded(double value);
std::int16_t toInt16Floor(double value);

// The same for a 32-bit integer field (the plate programs' modulus of elasticity): rounds half
// to even; a non-finite or out-of-range value throws QuantityOutOfRange, an OverflowError.
std::int32_t toInt32Rounded(double value);

}  // namespace platform
