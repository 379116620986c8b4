// A value in a message keeps its screen pattern while a result label could hold it, and turns to
// the E form beyond that, so that no message carries a thirty-digit number.
#include "platform/core/message_number.h"

#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MessageNumber, ThePatternWhileALabelHoldsItTheEFormBeyond) {
  struct Case {
    double value;
    const char* pattern;
    char separator;
    const char* text;
  };
  for (const Case& c : {Case{1821.4, "#0.0", '.', "1821.4"}, Case{-123456.7, "#0.0", ',', "-123456,7"},
                        Case{12345678.9, "#0.0", '.', "1.23E+7"}, Case{7.096e31, "#0.0", ',', "7,10E+31"},
                        Case{-2.5e29, "##0", '.', "-2.50E+29"},
                        Case{std::numeric_limits<double>::quiet_NaN(), "#0.0", '.', "-"}}) {
    EXPECT_EQ(messageNumber(c.value, c.pattern, c.separator), c.text) << c.value;
  }
}

}  // namespace
}  // namespace platform
