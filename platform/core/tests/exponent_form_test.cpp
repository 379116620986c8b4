#include "platform/core/exponent_form.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/core/number_format.h"

namespace platform {
namespace {

struct ShownCase {
  const char* shown;
  char fallbackSeparator;
  const char* expected;
  int mantissaDecimals = 2;
};

class ExponentFormTable : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ExponentFormTable, ShowsTheNumberTheTextHolds) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(ExponentFormOf(c.shown, c.fallbackSeparator, c.mantissaDecimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ResultTexts, ExponentFormTable,
    ::testing::Values(
        // A force with its decimal, in either separator; the text keeps its own.
        ShownCase{"34385447.1", ',', "3.44E+7"}, ShownCase{"-1234567,8", '.', "-1,23E+6"},
        // Rounding half away from zero on the three digits, also across a power of ten.
        ShownCase{"1235000.0", '.', "1.24E+6"}, ShownCase{"9995000.0", '.', "1.00E+7"},
        // A whole number ("#00") has no separator: the screen's one is taken.
        ShownCase{"1234567", ',', "1,23E+6"}, ShownCase{"1234567", '.', "1.23E+6"},
        // Small values and zero, which keeps the sign the pattern gave it.
        ShownCase{"0.000", '.', "0.00E+0"}, ShownCase{"-0.0", '.', "-0.00E+0"},
        ShownCase{"0.00012", '.', "1.20E-4"},
        // The shorter forms for a label too narrow for a three-digit exponent.
        ShownCase{"-1234567.8", '.', "-1.2E+6", 1}, ShownCase{"1534567.8", '.', "2E+6", 0},
        // No number: the text of a value that has none, and an empty label.
        ShownCase{"-", '.', ""}, ShownCase{"", '.', ""}, ShownCase{"1.2.3", '.', ""}, ShownCase{"1E+07", '.', ""}));

// The largest value a double field holds keeps its three-digit exponent, although its 15-digit
// text rounds beyond the largest double.
TEST(ExponentForm, KeepsAThreeDigitExponent) {
  const std::string widest = formatPattern(-std::numeric_limits<double>::max(), "#0.0", '.');
  EXPECT_EQ(ExponentFormOf(widest, '.'), "-1.80E+308");
}

}  // namespace
}  // namespace platform
