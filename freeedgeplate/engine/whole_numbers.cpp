#include "freeedgeplate/engine/whole_numbers.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/number_parse.h"

namespace freeedgeplate {

std::int32_t toInt32Rounded(double value) {
  if (!std::isfinite(value)) throw platform::OverflowError("not a finite number");
  const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    throw platform::OverflowError(std::to_string(value) + " does not fit a 32-bit whole number");
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace freeedgeplate
