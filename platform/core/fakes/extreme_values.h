#pragma once
// The extreme values of each kind of saved field (largest and smallest, both signs, subnormals,
// -0), and the check that a project file holds them: a field set to each one saves, opens again to
// the value it should hold, and saves a second time to the same text. Shared by the programs'
// project-file tests.

#include <cfloat>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {

// A value and what its field holds after a save and a reopening.
template <class T>
struct Extreme {
  T value;
  T reopened;
};

// Singles and 16-bit values reopen as themselves.
inline const std::vector<Extreme<float>> kExtremeSingles = {
    {FLT_MAX, FLT_MAX},
    {-FLT_MAX, -FLT_MAX},
    {FLT_MIN, FLT_MIN},
    {-FLT_MIN, -FLT_MIN},
    {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
    {-std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min()},
    {1e-40f, 1e-40f},  // a subnormal with several digits
    {-0.0f, -0.0f},
};

inline const std::vector<Extreme<std::int16_t>> kExtremeInt16 = {{32767, 32767}, {-32768, -32768}, {-1, -1}};

inline const std::vector<Extreme<std::int32_t>> kExtremeInt32 = {
    {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
    {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()}};

// A double reopens as its 15-digit text; at the top of the range that text is rounded toward zero
// so that it still reads. A typed value (a single held in a double) reopens as the single.
inline const std::vector<Extreme<double>> kExtremeDoubles = {
    {DBL_MAX, 1.79769313486231e308},
    {-DBL_MAX, -1.79769313486231e308},
    {DBL_MIN, 2.2250738585072e-308},
    {-DBL_MIN, -2.2250738585072e-308},
    {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
    {-std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min()},
    {FLT_MAX, FLT_MAX},
    {-FLT_MAX, -FLT_MAX},
    {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
    {-0.0, -0.0},
};

// Sets the field (reached through `field`) of `base` to each extreme, saves with `save` (the case
// to its text), reopens the text with `open` (text and case) into a fresh copy of `base`, and
// saves that again.
template <class Case, class T, class Save, class Open>
void ExpectExtremesReopen(const char* name, const Case& base, const std::function<T&(Case&)>& field,
                          const std::vector<Extreme<T>>& extremes, Save save, Open open) {
  for (const Extreme<T>& extreme : extremes) {
    std::ostringstream shown;
    shown << name << " = " << std::setprecision(17) << +extreme.value;
    SCOPED_TRACE(shown.str());
    Case saved = base;
    field(saved) = extreme.value;
    const std::string text = save(saved);
    Case reopened = base;
    field(reopened) = T(1);  // so that a value not read shows
    ASSERT_NO_THROW(open(text, reopened)) << text;
    EXPECT_EQ(field(reopened), extreme.reopened);
    EXPECT_EQ(save(reopened), text);
  }
}

}  // namespace platform
