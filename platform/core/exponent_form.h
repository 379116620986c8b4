#pragma once
// The fallback of a result label too narrow for a value's text: the number the text holds, in
// the pattern 0.00E+0.

#include <string>
#include <string_view>

namespace platform {

// "34385447.1" gives "3.44E+7" and "-1234567,8" gives "-1,23E+6": the text's own digits rounded
// half away from zero to `mantissaDecimals` + 1 significant digits (2 gives the pattern 0.00E+0,
// 1 the pattern 0.0E+0, 0 the pattern 0E+0). The text keeps the separator it was written with; a
// text without one ("1234567") takes `fallbackSeparator`. A text that is no number written in a
// display pattern ("-", the text of a value that has none) gives an empty text.
std::string ExponentFormOf(std::string_view shown, char fallbackSeparator, int mantissaDecimals = 2);

}  // namespace platform
