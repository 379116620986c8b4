#pragma once
// The checked conversion of a typed or read number to the 32-bit whole-number field E.

#include <cstdint>

namespace freeedgeplate {

// Rounds half to even; a non-finite value or one beyond the 32-bit range throws
// platform::OverflowError, so the field keeps what it held.
std::int32_t toInt32Rounded(double value);

}  // namespace freeedgeplate
