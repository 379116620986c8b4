// The launcher's geometry: design twips in pixels of a screen, and what activation sets.
#include "launcher/window/launcher_layout.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

constexpr ScreenMetrics kFullHd{0, 0, 1920, 1080, 15.0, 15.0};

TEST(LauncherLayout, TwipsBecomeWholePixelsOfTheScreen) {
  EXPECT_EQ(ToPixels({2070, 3555, 2895, 1545}, kFullHd), (PixelRect{138, 237, 193, 103}));
  // 120 dpi across, 96 down: each axis uses its own pixel size, halves round to even.
  const ScreenMetrics uneven{0, 0, 1920, 1080, 12.0, 15.0};
  EXPECT_EQ(ToPixels({11115, 9090, 11115, 9090}, uneven), (PixelRect{926, 606, 926, 606}));
  EXPECT_EQ(ToPixels({30, 90, 6, 0}, uneven), (PixelRect{2, 6, 0, 0}));  // 2.5 → 2, 0.5 → 0
}

struct ActivationCase {
  const char* what;
  ScreenMetrics screen;
  bool normal;
  int currentWidth, currentHeight;
  int pic1Width, pic1Height;
  ActivationLayout expected;
};

class LauncherActivation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(LauncherActivation, SizesAndCentresTheWindowAndPlacesPic1) {
  const ActivationCase& c = GetParam();
  EXPECT_EQ(ComputeActivationLayout(c.screen, c.normal, c.currentWidth, c.currentHeight, c.pic1Width, c.pic1Height),
            c.expected)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LauncherActivation,
    ::testing::Values(
        // 1024 x 729.6 pixels; pic1 (741 x 606) centred across, its top at 365 - 333.3.
        ActivationCase{"96 dpi, full HD", kFullHd, true, 992, 661, 741, 606, {{448, 175, 1024, 730}, 142, 32}},
        ActivationCase{"a smaller screen", {0, 0, 1366, 768, 15, 15}, true, 992, 661, 741, 606,
                       {{171, 19, 1024, 730}, 142, 32}},
        // Square pixels of 120 dpi: the window keeps its pixel size, pic1 (926 x 758) grows
        // beyond it and starts above the window's top.
        ActivationCase{"120 dpi", {0, 0, 1920, 1080, 12, 12}, true, 1240, 826, 926, 758,
                       {{448, 175, 1024, 730}, 49, -52}},
        // Pixels taller than wide: the height is set in horizontal pixel sizes, 729.6 x 15 / 12.
        ActivationCase{"non-square pixels", {0, 0, 1920, 1200, 15, 12}, true, 992, 826, 741, 758,
                       {{448, 144, 1024, 912}, 142, 39}},
        // A maximised window keeps its size and is still centred; pic1 left 589.5 rounds to even.
        ActivationCase{"maximised", kFullHd, false, 1920, 1050, 741, 606, {{0, 15, 1920, 1050}, 590, 192}},
        ActivationCase{"a second screen on the right", {1920, 0, 1920, 1080, 15, 15}, true, 992, 661, 741, 606,
                       {{2368, 175, 1024, 730}, 142, 32}}));

}  // namespace
}  // namespace launcher
