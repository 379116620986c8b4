#include "platform/core/message_number.h"

#include "platform/core/number_format.h"

namespace platform {

namespace {
// The widest value a result label shows in its pattern ("-123456.7").
constexpr std::size_t kWidestPatternedText = 9;
}  // namespace

std::string messageNumber(double value, std::string_view pattern, char decimalSeparator) {
  std::string text = formatPattern(value, pattern, decimalSeparator);
  if (text.size() <= kWidestPatternedText) return text;
  return formatPattern(value, "0.00E+0", decimalSeparator);
}

}  // namespace platform
