#pragma once
// The arithmetic of the girder check, checked where the check can go wrong: a zero divisor, the
// square root of a negative number and a value beyond single precision stop the run with a
// failure that names the quantity, instead of carrying an infinity or a NaN into a usage factor.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/number_parse.h"

namespace girder {

// A calculation step could not go on; what() names the quantity that failed.
class CalculationFailure : public std::runtime_error {
 public:
  explicit CalculationFailure(const std::string& what) : std::runtime_error(what) {}
};

// a / b; a zero (or non-finite) divisor fails, naming what was divided.
inline double Divide(double a, double b, const char* what) {
  if (b == 0 || !std::isfinite(b)) throw CalculationFailure(std::string("division by zero in ") + what);
  return a / b;
}

// The square root; a negative radicand fails, naming the root.
inline double Root(double x, const char* what) {
  if (!(x >= 0)) throw CalculationFailure(std::string("square root of a negative number in ") + what);
  return std::sqrt(x);
}

// A value stored in a single-precision field. One beyond its range fails, as the original
// overflow did, rather than turning into an infinity.
inline float Single(double value, const char* what) {
  if (std::isfinite(value) && (value > FLT_MAX || value < -FLT_MAX)) {
    throw CalculationFailure(std::string("overflow of ") + what);
  }
  return static_cast<float>(value);
}

// A single-precision store outside a calculation run (the profile selections): a value beyond
// single precision becomes an infinity, which the next run names, instead of an undefined cast.
inline float StoreSingle(double value) {
  if (value > FLT_MAX) return HUGE_VALF;
  if (value < -FLT_MAX) return -HUGE_VALF;
  return static_cast<float>(value);
}

// A value the check takes as a whole number (a 16-bit field, rounded down or half to even): one
// without a value or beyond the field fails, naming the quantity and its value.
inline std::int16_t WholeFloor(double value, const platform::Quantity& quantity) {
  try {
    return platform::toInt16Floor(value, quantity);
  } catch (const platform::OverflowError& e) {
    throw CalculationFailure(e.what());
  }
}

inline std::int16_t WholeRounded(double value, const platform::Quantity& quantity) {
  try {
    return platform::toInt16Rounded(value, quantity);
  } catch (const platform::OverflowError& e) {
    throw CalculationFailure(e.what());
  }
}

inline double Square(double x) { return x * x; }
inline double Cube(double x) { return x * x * x; }

// π as the girder check takes it: rounded to single precision.
inline const double kPiSingle = static_cast<double>(static_cast<float>(M_PI));

}  // namespace girder
