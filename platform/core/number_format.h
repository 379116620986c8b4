#pragma once
// Display formatting: number patterns ("#0.0", "0.00E+0", ...) and the general text form of a
// single- or double-precision number, with the decimal separator as an argument so the screen
// can follow the system while files always use the point.
//
// Rounding rule: the value's decimal text (7 significant digits for a float, 15 for a double) is
// rounded half away from zero to the pattern's places. A negative value that rounds to zero keeps
// its sign ("-0.0"); an exact zero shows unsigned; a non-finite value shows "-".

#include <string>
#include <string_view>

namespace platform {

std::string formatPattern(double value, std::string_view pattern, char decimalSeparator = '.');
std::string formatPattern(float value, std::string_view pattern, char decimalSeparator = '.');

// Shortest text with at most 7 (float) or 15 (double) significant digits, no trailing zeros, a
// leading 0 below 1 ("0.5"), exponent form "1E+07" / "1E-05" where the plain form would need more
// digits than that.
std::string generalText(float value, char decimalSeparator = '.');
std::string generalText(double value, char decimalSeparator = '.');

}  // namespace platform
