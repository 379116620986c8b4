#pragma once
// Locale-free decimal text: the one place where text becomes a double and a value becomes its
// significant decimal digits. Built on std::from_chars / std::to_chars, so a German desktop
// (where the C locale writes "1,15") changes nothing.

#include <string>
#include <string_view>

namespace platform::decimal {

enum class ParseStatus {
  Ok,
  NotANumber,  // the text is not of the form below (also "inf", "nan", hexadecimal)
  OutOfRange,  // a number too large for a double
};

struct ParseResult {
  double value = 0;
  ParseStatus status = ParseStatus::NotANumber;
};

// Parses the whole text as: [+|-] digits [sep digits] [(E|e|D|d) [+|-] digits], with at least one
// digit before the exponent ("5.", ".5" and "-.5" are numbers). No blanks. A value too small for
// a double reads as zero of its sign.
ParseResult parse(std::string_view text, char decimalSeparator = '.');

// The same text rounded once, straight from its decimal value, to single precision: a text that
// rounds to a finite single is read (3.4028235E+38 is the largest single), one that rounds beyond
// it is OutOfRange.
struct SingleParseResult {
  float value = 0;
  ParseStatus status = ParseStatus::NotANumber;
};
SingleParseResult parseSingle(std::string_view text, char decimalSeparator = '.');

// The significant decimal digits of a finite, non-negative value, correctly rounded to `count`
// digits: value = 0.d1 d2 d3 ... x 10^(exponent + 1), that is d1 stands at 10^exponent. Zero
// gives `count` zeros and exponent 0.
struct Digits {
  std::string digits;
  int exponent = 0;
};
Digits significantDigits(double magnitude, int count);
Digits significantDigits(float magnitude, int count);

// The same digits without allocating, for the display formatting that runs on every result
// label: writes `count` digits (1 to kMaxSignificantDigits) to `out` and returns the exponent.
constexpr int kMaxSignificantDigits = 17;
int significantDigitsInto(double magnitude, int count, char* out);
int significantDigitsInto(float magnitude, int count, char* out);

}  // namespace platform::decimal
