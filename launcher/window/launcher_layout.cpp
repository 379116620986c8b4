#include "launcher/window/launcher_layout.h"

#include <cmath>

namespace launcher {

namespace {
int wholePixels(double value) { return static_cast<int>(std::nearbyint(value)); }

constexpr double kNormalWidthPixels = 1024.0;
constexpr double kNormalHeightPixels = 768.0 * 0.95;
// pic1's height counts 1.1 times when it is placed, which lifts it above the window's middle.
constexpr double kPic1HeightAllowance = 1.1;
}  // namespace

PixelRect ToPixels(const TwipsRect& twips, const ScreenMetrics& screen) {
  return {wholePixels(twips.left / screen.twipsPerPixelX), wholePixels(twips.top / screen.twipsPerPixelY),
          wholePixels(twips.width / screen.twipsPerPixelX), wholePixels(twips.height / screen.twipsPerPixelY)};
}

ActivationLayout ComputeActivationLayout(const ScreenMetrics& screen, bool normalState, int currentWidth,
                                         int currentHeight, int pic1Width, int pic1Height) {
  ActivationLayout layout;
  PixelRect& w = layout.window;
  w.width = currentWidth;
  w.height = currentHeight;
  if (normalState) {
    // Both sizes are set in twips of the horizontal pixel size; the height is then shown in rows
    // of the vertical one.
    w.width = wholePixels(kNormalWidthPixels);
    w.height = wholePixels(kNormalHeightPixels * screen.twipsPerPixelX / screen.twipsPerPixelY);
  }
  w.left = screen.left + wholePixels((screen.width - w.width) / 2.0);
  w.top = screen.top + wholePixels((screen.height - w.height) / 2.0);
  layout.pic1Top = wholePixels(w.height / 2.0 - pic1Height * kPic1HeightAllowance / 2.0);
  layout.pic1Left = wholePixels(w.width / 2.0 - pic1Width / 2.0);
  return layout;
}

}  // namespace launcher
