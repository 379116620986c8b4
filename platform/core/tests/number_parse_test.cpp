#include "platform/core/number_parse.h"

#include "platform/core/fakes/failure_text_assertions.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int kPointSystem = 0;
constexpr int kCommaSystem = -1;

enum class Outcome { Value, Mismatch, Overflow };

struct ToNumberCase {
  int flag;
  const char* typed;
  Outcome outcome;
  float value;              // when outcome is Value
  const char* rewritten;    // the caller's text after the call
};

void PrintTo(const ToNumberCase& c, std::ostream* os) {
  *os << (c.flag == 0 ? "point system: \"" : "comma system: \"") << c.typed << "\"";
}

class ToNumberTable : public ::testing::TestWithParam<ToNumberCase> {};

TEST_P(ToNumberTable, ReadsTheTypedTextAsTheSystemDoes) {
  const ToNumberCase& c = GetParam();
  std::string text = c.typed;
  switch (c.outcome) {
    case Outcome::Value: {
      float got = ToNumber(text, c.flag);
      EXPECT_EQ(got, c.value);
      EXPECT_EQ(std::signbit(got), std::signbit(c.value));
      break;
    }
    case Outcome::Mismatch:
      EXPECT_THROW(ToNumber(text, c.flag), ConversionError);
      break;
    case Outcome::Overflow:
      EXPECT_THROW(ToNumber(text, c.flag), OverflowError);
      break;
  }
  EXPECT_EQ(text, c.rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    PointSystem, ToNumberTable,
    ::testing::Values(
        ToNumberCase{kPointSystem, "2,5", Outcome::Value, 2.5f, "2.5"},
        ToNumberCase{kPointSystem, "2.5", Outcome::Value, 2.5f, "2.5"},
        ToNumberCase{kPointSystem, "   7.25", Outcome::Value, 7.25f, "7.25"},
        ToNumberCase{kPointSystem, "7.25  ", Outcome::Value, 7.25f, "7.25  "},
        ToNumberCase{kPointSystem, "  -50", Outcome::Value, -50.0f, "-50"},
        ToNumberCase{kPointSystem, "12abc", Outcome::Value, 12.0f, "12abc"},
        ToNumberCase{kPointSystem, "abc", Outcome::Value, 0.0f, "abc"},
        ToNumberCase{kPointSystem, "", Outcome::Value, 0.0f, ""},
        ToNumberCase{kPointSystem, "1 000", Outcome::Value, 1000.0f, "1 000"},
        ToNumberCase{kPointSystem, "1 2", Outcome::Value, 12.0f, "1 2"},
        ToNumberCase{kPointSystem, "\t3\n4", Outcome::Value, 34.0f, "\t3\n4"},
        ToNumberCase{kPointSystem, "1,000", Outcome::Value, 1.0f, "1.000"},
        ToNumberCase{kPointSystem, "1.2.3", Outcome::Value, 1.2f, "1.2.3"},
        ToNumberCase{kPointSystem, "0.1", Outcome::Value, 0.1f, "0.1"},
        ToNumberCase{kPointSystem, ".5", Outcome::Value, 0.5f, ".5"},
        ToNumberCase{kPointSystem, "-,5", Outcome::Value, -0.5f, "-.5"},
        ToNumberCase{kPointSystem, "+3", Outcome::Value, 3.0f, "+3"},
        ToNumberCase{kPointSystem, "-", Outcome::Value, 0.0f, "-"},
        ToNumberCase{kPointSystem, "1.5E3", Outcome::Value, 1500.0f, "1.5E3"},
        ToNumberCase{kPointSystem, "2d-2", Outcome::Value, 0.02f, "2d-2"},
        ToNumberCase{kPointSystem, "1e", Outcome::Value, 1.0f, "1e"},
        ToNumberCase{kPointSystem, "1E+x", Outcome::Value, 1.0f, "1E+x"},
        ToNumberCase{kPointSystem, "&H1F", Outcome::Value, 31.0f, "&H1F"},
        ToNumberCase{kPointSystem, "&h ff", Outcome::Value, 255.0f, "&h ff"},
        ToNumberCase{kPointSystem, "&O17", Outcome::Value, 15.0f, "&O17"},
        ToNumberCase{kPointSystem, "&O9", Outcome::Value, 0.0f, "&O9"},
        ToNumberCase{kPointSystem, "1E-50", Outcome::Value, 0.0f, "1E-50"},
        ToNumberCase{kPointSystem, "3.4E38", Outcome::Value, 3.4e38f, "3.4E38"},
        ToNumberCase{kPointSystem, "1E39", Outcome::Overflow, 0, "1E39"},
        // The largest single as a file writes it lies above FLT_MAX but rounds to it.
        ToNumberCase{kPointSystem, "3.4028235E+38", Outcome::Value, FLT_MAX, "3.4028235E+38"},
        ToNumberCase{kPointSystem, "-3.4028235677E+38", Outcome::Value, -FLT_MAX, "-3.4028235677E+38"},
        ToNumberCase{kPointSystem, "3.4028235678E+38", Outcome::Overflow, 0, "3.4028235678E+38"},
        ToNumberCase{kPointSystem, "1.401298E-45", Outcome::Value, 1.401298E-45f, "1.401298E-45"},
        ToNumberCase{kPointSystem, "-1e99999999999999999999", Outcome::Overflow, 0, "-1e99999999999999999999"},
        ToNumberCase{kPointSystem, "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", Outcome::Overflow, 0,
                     "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}));

INSTANTIATE_TEST_SUITE_P(
    CommaSystem, ToNumberTable,
    ::testing::Values(
        ToNumberCase{kCommaSystem, "2.5", Outcome::Value, 2.5f, "2,5"},
        ToNumberCase{kCommaSystem, "2,5", Outcome::Value, 2.5f, "2,5"},
        ToNumberCase{kCommaSystem, "  -50", Outcome::Value, -50.0f, "-50"},
        ToNumberCase{kCommaSystem, "2,5  ", Outcome::Value, 2.5f, "2,5  "},
        ToNumberCase{kCommaSystem, "0,1", Outcome::Value, 0.1f, "0,1"},
        ToNumberCase{kCommaSystem, ",5", Outcome::Value, 0.5f, ",5"},
        ToNumberCase{kCommaSystem, "1.000", Outcome::Value, 1.0f, "1,000"},
        ToNumberCase{kCommaSystem, "+1,5E3", Outcome::Value, 1500.0f, "+1,5E3"},
        ToNumberCase{kCommaSystem, "&HFF", Outcome::Value, 255.0f, "&HFF"},
        ToNumberCase{kCommaSystem, "abc", Outcome::Mismatch, 0, "abc"},
        ToNumberCase{kCommaSystem, "", Outcome::Mismatch, 0, ""},
        ToNumberCase{kCommaSystem, "   ", Outcome::Mismatch, 0, ""},
        ToNumberCase{kCommaSystem, "12abc", Outcome::Mismatch, 0, "12abc"},
        ToNumberCase{kCommaSystem, "1 000", Outcome::Mismatch, 0, "1 000"},
        ToNumberCase{kCommaSystem, "1.2.3", Outcome::Mismatch, 0, "1,2,3"},
        ToNumberCase{kCommaSystem, "-", Outcome::Mismatch, 0, "-"},
        ToNumberCase{kCommaSystem, ",", Outcome::Mismatch, 0, ","},
        ToNumberCase{kCommaSystem, "1E", Outcome::Mismatch, 0, "1E"},
        ToNumberCase{kCommaSystem, "2D2", Outcome::Mismatch, 0, "2D2"},
        ToNumberCase{kCommaSystem, "inf", Outcome::Mismatch, 0, "inf"},
        ToNumberCase{kCommaSystem, "nan", Outcome::Mismatch, 0, "nan"},
        ToNumberCase{kCommaSystem, "3,4028235E+38", Outcome::Value, FLT_MAX, "3,4028235E+38"},
        ToNumberCase{kCommaSystem, "3,4028236E+38", Outcome::Overflow, 0, "3,4028236E+38"},
        ToNumberCase{kCommaSystem, "1E39", Outcome::Overflow, 0, "1E39"}));

TEST(ToNumber, ReturnsTheSinglePrecisionValueNotTheDouble) {
  for (int flag : {kPointSystem, kCommaSystem}) {
    std::string text = "0.1";
    const float value = ToNumber(text, flag);
    EXPECT_EQ(value, 0.1f);
    EXPECT_NE(static_cast<double>(value), 0.1);
  }
}

TEST(ToNumber, AnyNonZeroFlagIsACommaSystem) {
  std::string text = "abc";
  EXPECT_THROW(ToNumber(text, 1), ConversionError);
}

TEST(DetectDecimalSeparator, ComparesTheSystemsTextOfOnePointOneWithThePointForm) {
  struct Case {
    const char* systemText;
    int flag;
  };
  for (const Case& c : {Case{"1.1", 0}, Case{"1,1", -1}, Case{"", -1},
                        Case{"1\xD9\xAB" "1", 1},  // Arabic decimal separator: neither point nor comma
                        Case{"1.10", 1}}) {
    EXPECT_EQ(DetectDecimalSeparator([&] { return std::string(c.systemText); }), c.flag) << c.systemText;
  }
  EXPECT_EQ(displaySeparator(0), '.');
  EXPECT_EQ(displaySeparator(-1), ',');
  EXPECT_EQ(displaySeparator(1), ',');
}

struct Int16Case {
  double value;
  std::optional<std::int16_t> rounded;  // half to even; nullopt: overflow
  std::optional<std::int16_t> floored;
};

TEST(Int16Conversions, RoundOrFloorAndReportWhatDoesNotFit) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const Int16Case cases[] = {
      {2.5, 2, 2},          {3.5, 4, 3},          {-2.5, -2, -3},         {-0.5, 0, -1},
      {2.4999, 2, 2},       {2.9, 3, 2},          {32767.4, 32767, 32767}, {32767.5, std::nullopt, 32767},
      {-32768.5, -32768, std::nullopt},           {-32768.0, -32768, -32768},
      {-32768.6, std::nullopt, std::nullopt},     {40000, std::nullopt, std::nullopt},
      {1e300, std::nullopt, std::nullopt},        {-1e300, std::nullopt, std::nullopt},
      {nan, std::nullopt, std::nullopt},          {inf, std::nullopt, std::nullopt},
      {-inf, std::nullopt, std::nullopt},
  };
  for (const Int16Case& c : cases) {
    if (c.rounded) EXPECT_EQ(toInt16Rounded(c.value), *c.rounded) << c.value;
    else EXPECT_THROW(toInt16Rounded(c.value), OverflowError) << c.value;
    if (c.floored) EXPECT_EQ(toInt16Floor(c.value), *c.floored) << c.value;
    else EXPECT_THROW(toInt16Floor(c.value), OverflowError) << c.value;
  }
}

TEST(Int16Conversions, ANamedQuantityIsSaidWithItsValueInEForm) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const Quantity zt{"the distance zt", "mm", ','};
  struct Case {
    double value;
    const char* message;
  };
  for (const Case& c : {Case{5.000000075e29, "the distance zt = 5,00E+29 mm is outside -32768 to 32767 mm"},
                        Case{-40000, "the distance zt = -4,00E+4 mm is outside -32768 to 32767 mm"},
                        Case{nan, "the distance zt has no value"},
                        Case{std::numeric_limits<double>::infinity(), "the distance zt has no finite value"}}) {
    for (auto convert : {+[](double v, const Quantity& q) { return toInt16Floor(v, q); },
                         +[](double v, const Quantity& q) { return toInt16Rounded(v, q); }}) {
      try {
        convert(c.value, zt);
        ADD_FAILURE() << c.value << " converted";
      } catch (const OverflowError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
        EXPECT_EQ(MachineryWordsIn(e.what()), std::vector<std::string>{}) << e.what();
      }
    }
  }
  EXPECT_EQ(toInt16Floor(182.7, zt), 182);
  // Unnamed, the value is still said in E form, never as thirty digits or a number kind.
  for (auto convert : {+[] { toInt16Rounded(1e30); }, +[] { toInt16Floor(nan); }, +[] { toInt32Rounded(3e10); },
                       +[] { toInt32Rounded(nan); }}) {
    try {
      convert();
      ADD_FAILURE() << "converted";
    } catch (const OverflowError& e) {
      EXPECT_EQ(MachineryWordsIn(e.what()), std::vector<std::string>{}) << e.what();
    }
  }
}

TEST(Int32Conversion, RoundsHalfToEvenAndReportsWhatDoesNotFit) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::optional<std::int32_t> rounded;
  };
  const Case cases[] = {
      {210000.0, 210000},  {999.5, 1000},  {998.5, 998},   {-2.5, -2},  {-3.5, -4},
      {2147483647.0, 2147483647},          {2147483647.4, 2147483647},  {2147483647.5, std::nullopt},
      {-2147483648.0, -2147483648LL},      {-2147483648.5, -2147483648LL}, {-2147483649.0, std::nullopt},
      {1e300, std::nullopt},               {nan, std::nullopt},         {inf, std::nullopt},
      {-inf, std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.rounded) {
      EXPECT_EQ(toInt32Rounded(c.value), *c.rounded) << c.value;
    } else {
      EXPECT_THROW(toInt32Rounded(c.value), OverflowError) << c.value;
    }
  }
}

}  // namespace
}  // namespace platform
