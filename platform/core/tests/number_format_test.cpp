#include "platform/core/number_format.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <variant>

#include <gtest/gtest.h>

namespace platform {
namespace {

// A value as a field holds it: a single-precision field formats its float, a number field its
// double. The overload chosen is part of the expected text.
using FieldValue = std::variant<float, double>;

struct PatternCase {
  FieldValue value;
  const char* pattern;
  char separator;
  const char* expected;
};

std::string format(const PatternCase& c) {
  return std::visit([&](auto v) { return formatPattern(v, c.pattern, c.separator); }, c.value);
}

void PrintTo(const PatternCase& c, std::ostream* os) {
  std::visit([&](auto v) { *os << (sizeof(v) == 4 ? "float " : "double ") << v; }, c.value);
  *os << " with \"" << c.pattern << "\"";
}

class PatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTable, FormatsAsTheScreenShowsIt) { EXPECT_EQ(format(GetParam()), GetParam().expected); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternTable,
    ::testing::Values(
        // Whole numbers: "0" digits always shown, "#" only when significant.
        PatternCase{5.0, "#00", '.', "05"}, PatternCase{99.6, "#00", '.', "100"},
        PatternCase{35.0, "#000", '.', "035"}, PatternCase{355.0, "#000", '.', "355"},
        PatternCase{1234.5, "##0", '.', "1235"}, PatternCase{0.4, "#0", '.', "0"},
        PatternCase{7.0, "00", '.', "07"}, PatternCase{2.5, "0", '.', "3"},
        PatternCase{-2.5, "0", '.', "-3"}, PatternCase{16.0, "#", '.', "16"},
        PatternCase{1.0, "#", '.', "1"},
        // Zero with only optional digits shows nothing before the separator.
        PatternCase{0.0, "###", '.', ""}, PatternCase{0.0, "#", '.', ""},
        PatternCase{0.95, "#.00", '.', ".95"}, PatternCase{0.9, "#.00", '.', ".90"},
        PatternCase{1.15, "#.00", '.', "1.15"}, PatternCase{0.5, "###.0", '.', ".5"},
        PatternCase{5.0, "###.0", '.', "5.0"}, PatternCase{0.0, "###.0", '.', ".0"},
        // Decimals, half away from zero, carries across digit boundaries.
        PatternCase{12.34, "#0.0", '.', "12.3"}, PatternCase{12.35, "##0.0", '.', "12.4"},
        PatternCase{5.25, "00.0", '.', "05.3"}, PatternCase{3.14159, "#0.000", '.', "3.142"},
        PatternCase{0.0005, "##0.000", '.', "0.001"}, PatternCase{9.9996, "0.000", '.', "10.000"},
        PatternCase{1.005, "#0.00", '.', "1.01"}, PatternCase{0.995, "0.00", '.', "1.00"},
        PatternCase{1e20, "0.0", '.', "100000000000000000000.0"},
        // A negative value that rounds to zero keeps its sign; an exact zero, even -0, does not.
        PatternCase{-0.04, "#0.0", '.', "-0.0"}, PatternCase{-0.0004, "0.000", '.', "-0.000"},
        PatternCase{-0.0, "#0.0", '.', "0.0"}, PatternCase{0.0, "0.00", '.', "0.00"},
        PatternCase{-0.3f, "#", '.', "-"},
        // Float against double: a float rounds its 7-digit text, a double its 15-digit text.
        PatternCase{20.05f, "#0.0", '.', "20.1"}, PatternCase{double(20.05f), "#0.0", '.', "20.0"},
        PatternCase{20.05, "#0.0", '.', "20.1"}, PatternCase{2.675f, "0.00", '.', "2.68"},
        PatternCase{double(2.675f), "0.00", '.', "2.67"}, PatternCase{0.125f, "0.00", '.', "0.13"},
        PatternCase{0.125, "0.00", '.', "0.13"}, PatternCase{16777216.0f, "#0", '.', "16777220"},
        // Scientific patterns: sign of the exponent always shown with "E+", no leading zeros.
        PatternCase{999.6f, "0.00E+0", '.', "1.00E+3"}, PatternCase{999.6, "0.00E+0", '.', "1.00E+3"},
        PatternCase{210000.0f, "0.00E+0", '.', "2.10E+5"}, PatternCase{-210000.0, "0.00E+0", '.', "-2.10E+5"},
        PatternCase{1250000.0, "0.000E+0", '.', "1.250E+6"}, PatternCase{0.001234, "0.000E+0", '.', "1.234E-3"},
        PatternCase{5.0, "0.000E+0", '.', "5.000E+0"}, PatternCase{0.0, "0.00E+0", '.', "0.00E+0"},
        PatternCase{9.9995e9, "0.000E+0", '.', "1.000E+10"}, PatternCase{1.23e-12, "0.00E+0", '.', "1.23E-12"},
        // The screen's comma.
        PatternCase{1.15, "0.00", ',', "1,15"}, PatternCase{0.9, "#.00", ',', ",90"},
        PatternCase{1250000.0, "0.000E+0", ',', "1,250E+6"}, PatternCase{-0.04f, "#0.0", ',', "-0,0"},
        // A value that is no number shows a dash, never a passing figure.
        PatternCase{kNaN, "#0.00", '.', "-"}, PatternCase{kInf, "0.00E+0", '.', "-"},
        PatternCase{-std::numeric_limits<float>::infinity(), "#0.0", '.', "-"}));

TEST(FormatPattern, RejectsPatternsItDoesNotKnow) {
  for (const char* bad : {"", "0.0.0", "#,##0", "0.00E", "0%", "E+0", "0.#0"}) {
    EXPECT_THROW(formatPattern(1.0, bad), std::invalid_argument) << bad;
  }
}

struct GeneralCase {
  FieldValue value;
  char separator;
  const char* expected;
};

class GeneralTextTable : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTextTable, ShortestTextOfTheFieldsPrecision) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(std::visit([&](auto v) { return generalText(v, c.separator); }, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    General, GeneralTextTable,
    ::testing::Values(GeneralCase{200.0f, '.', "200"}, GeneralCase{0.5f, '.', "0.5"},
                      GeneralCase{12.5f, ',', "12,5"}, GeneralCase{-2.5f, '.', "-2.5"},
                      GeneralCase{0.1f, '.', "0.1"}, GeneralCase{1234567.0f, '.', "1234567"},
                      GeneralCase{12345678.0f, '.', "1.234568E+07"}, GeneralCase{1e7f, '.', "1E+07"},
                      GeneralCase{0.0001f, '.', "0.0001"}, GeneralCase{0.00001f, '.', "1E-05"},
                      GeneralCase{-0.0f, '.', "0"}, GeneralCase{double(0.1f), '.', "0.100000001490116"},
                      GeneralCase{1.15, '.', "1.15"}, GeneralCase{1e15, '.', "1E+15"},
                      GeneralCase{123456789012345678.0, '.', "1.23456789012346E+17"},
                      GeneralCase{kNaN, '.', "-"}));

}  // namespace
}  // namespace platform
