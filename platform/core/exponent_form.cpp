#include "platform/core/exponent_form.h"

#include <cstdlib>

namespace platform {

std::string ExponentFormOf(std::string_view shown, char fallbackSeparator, int mantissaDecimals) {
  // The form a display pattern writes: [-] digits [separator digits].
  std::size_t i = 0;
  const bool negative = !shown.empty() && shown[0] == '-';
  if (negative) ++i;
  std::string digits;
  int integerDigits = 0;
  char separator = fallbackSeparator;
  bool seenSeparator = false;
  for (; i < shown.size(); ++i) {
    const char c = shown[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      if (!seenSeparator) ++integerDigits;
    } else if ((c == '.' || c == ',') && !seenSeparator) {
      seenSeparator = true;
      separator = c;
    } else {
      return {};
    }
  }
  if (digits.empty()) return {};

  // The significant digits, rounded half away from zero; the first stands at 10^exponent.
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t wanted = static_cast<std::size_t>(mantissaDecimals) + 1;
  std::string mantissa(wanted, '0');
  int exponent = 0;
  if (first != std::string::npos) {
    exponent = integerDigits - 1 - static_cast<int>(first);
    for (std::size_t k = 0; k < wanted && first + k < digits.size(); ++k) mantissa[k] = digits[first + k];
    if (first + wanted < digits.size() && digits[first + wanted] >= '5') {
      std::size_t k = wanted;
      while (k > 0 && mantissa[k - 1] == '9') mantissa[--k] = '0';
      if (k > 0) {
        ++mantissa[k - 1];
      } else {  // 9.995 becomes 10.00: one more power of ten
        mantissa.insert(mantissa.begin(), '1');
        mantissa.pop_back();
        ++exponent;
      }
    }
  }

  std::string text = negative ? "-" : "";
  text += mantissa[0];
  if (wanted > 1) text += separator + mantissa.substr(1);
  text += exponent < 0 ? "E-" : "E+";
  text += std::to_string(std::abs(exponent));
  return text;
}

}  // namespace platform
