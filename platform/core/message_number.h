#pragma once
// A value inside a message to the engineer: in the pattern the screen shows it in, or in the E form
// "0.00E+0" when the patterned text would be longer than a result label holds, so that a message
// never carries a thirty-digit number.

#include <string>
#include <string_view>

namespace platform {

std::string messageNumber(double value, std::string_view pattern, char decimalSeparator);

}  // namespace platform
