#include <gtest/gtest.h>

#include <cmath>

#include "freeedgeplate/engine/whole_numbers.h"
#include "platform/core/number_parse.h"

namespace freeedgeplate {
namespace {

TEST(WholeNumbers, RoundsHalfToEvenWithinTheRange) {
  EXPECT_EQ(toInt32Rounded(210000.0), 210000);
  EXPECT_EQ(toInt32Rounded(1000.5), 1000);
  EXPECT_EQ(toInt32Rounded(1001.5), 1002);
  EXPECT_EQ(toInt32Rounded(-2.5), -2);
  EXPECT_EQ(toInt32Rounded(2147483647.0), 2147483647);
  EXPECT_EQ(toInt32Rounded(-2147483648.0), -2147483647 - 1);
}

TEST(WholeNumbers, BeyondTheRangeOrNotFiniteThrows) {
  EXPECT_THROW(toInt32Rounded(2147483648.0), platform::OverflowError);
  EXPECT_THROW(toInt32Rounded(-2147483649.0), platform::OverflowError);
  EXPECT_THROW(toInt32Rounded(3e9), platform::OverflowError);
  EXPECT_THROW(toInt32Rounded(std::nan("")), platform::OverflowError);
  EXPECT_THROW(toInt32Rounded(INFINITY), platform::OverflowError);
}

}  // namespace
}  // namespace freeedgeplate
