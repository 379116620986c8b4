// The significant digits behind every displayed number come from a fast integer path for the
// usual display range and from the general conversion elsewhere. Both must give exactly the
// correctly rounded digits of the value's binary value, as std::to_chars does with a precision.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/decimal_text.h"
#include "platform/core/number_format.h"

namespace platform::decimal {
namespace {

// The digits and exponent as std::to_chars writes them, "ddddd e+XX".
template <typename T>
std::string reference(T magnitude, int count) {
  char buffer[64];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
  std::string text(buffer, end), out;
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') out += text[i];
  return out + " e" + std::to_string(std::stoi(text.substr(e + 1)));
}

template <typename T>
std::string ours(T magnitude, int count) {
  const Digits d = significantDigits(magnitude, count);
  return d.digits + " e" + std::to_string(d.exponent);
}

TEST(SignificantDigits, AgreeWithTheCorrectlyRoundedConversionOverTheDisplayRange) {
  std::mt19937_64 random(20260101);
  std::uniform_real_distribution<double> decade(-7.0, 17.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::pow(10.0, decade(random));
    ASSERT_EQ(ours(value, 15), reference(value, 15)) << value;
    ASSERT_EQ(ours(static_cast<float>(value), 7), reference(static_cast<float>(value), 7)) << value;
  }
}

TEST(SignificantDigits, AgreeOnValuesTypedOrComputedToFewDecimals) {
  // Values such as 20.05 or 0.125 sit on or next to a half of the kept digits: the case where a
  // fast rounding goes wrong first.
  for (int scale : {1, 10, 100, 1000, 10000}) {
    for (int n = 1; n < 30000; n += 7) {
      const double value = static_cast<double>(n) / scale;
      ASSERT_EQ(ours(value, 15), reference(value, 15)) << value;
      ASSERT_EQ(ours(static_cast<float>(value), 7), reference(static_cast<float>(value), 7)) << value;
      ASSERT_EQ(ours(value, 3), reference(value, 3)) << value;
    }
  }
}

TEST(SignificantDigits, AgreeOnExactHalvesCarriesAndRangeEnds) {
  const double doubles[] = {1234567890123455.0, 999999999999999.5, 999999999999999.0, 1e15, 1e-5,
                            9.999999999999999e-6, 0.5, 2.5, 12345675.0, 9999999.5, 1e-300, 4.9e-324,
                            1.7976931348623157e308, 0.1, 0.3};
  for (double value : doubles) {
    for (int count : {1, 2, 7, 15, 17}) ASSERT_EQ(ours(value, count), reference(value, count)) << value;
  }
  const float floats[] = {12345675.0f, 9999999.5f, 9999999.0f, 1e7f, 16777216.0f, 0.125f, 2.675f,
                          20.05f, 1e-5f, 1e-45f, 3.4e38f};
  for (float value : floats) {
    for (int count : {1, 6, 7, 9}) ASSERT_EQ(ours(value, count), reference(value, count)) << value;
  }
}

TEST(SignificantDigits, AgreeOnRandomBitPatterns) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const auto bits = random();
    const double value = std::bit_cast<double>(bits & 0x7FFFFFFFFFFFFFFFull);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ours(value, 15), reference(value, 15)) << value;
    const float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits) & 0x7FFFFFFFu);
    if (std::isfinite(single)) {
      ASSERT_EQ(ours(single, 7), reference(single, 7)) << single;
    }
  }
}

// The general text form is printf's "%.*G" without trailing zeros, which std::to_chars writes.
template <typename T>
std::string generalReference(T value, int count) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, count);
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = ',';
    else if (c == 'e') c = 'E';
  }
  return text;
}

TEST(GeneralText, AgreesWithThePrintfFormOverTheDisplayRange) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> decade(-9.0, 19.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = (i % 2 ? -1 : 1) * std::pow(10.0, decade(random));
    ASSERT_EQ(generalText(value, ','), generalReference(value, 15)) << value;
    const float single = static_cast<float>(value);
    ASSERT_EQ(generalText(single, ','), generalReference(single, 7)) << value;
    const double rounded = std::round(value * 1000) / 1000;
    if (rounded != 0) {
      ASSERT_EQ(generalText(rounded, ','), generalReference(rounded, 15)) << rounded;
    }
  }
}

}  // namespace
}  // namespace platform::decimal
