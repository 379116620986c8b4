#pragma once
// The launcher's geometry in whole pixels: its design values are in twips (1440 to the inch),
// converted with the screen's pixel size, and its activation sizes and centres the window on the
// screen. Plain arithmetic, so every value can be checked for any screen.

namespace launcher {

// The screen the window opens on: its rectangle in pixels and the twips of one pixel across and
// down (15 on a 96-dpi screen).
struct ScreenMetrics {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  double twipsPerPixelX = 15.0;
  double twipsPerPixelY = 15.0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// A design rectangle in twips, in pixels of `screen` (each value rounded to the nearest pixel,
// half to even).
PixelRect ToPixels(const TwipsRect& twips, const ScreenMetrics& screen);

// What one activation sets: the window's outer rectangle on the screen and where pic1 goes in it.
struct ActivationLayout {
  PixelRect window;  // outer (frame included)
  int pic1Left = 0;
  int pic1Top = 0;
  bool operator==(const ActivationLayout&) const = default;
};

// In the normal state the window becomes 1024 pixels across and 768 x 0.95 pixels down, both
// measured with the horizontal pixel size, so on a screen with square pixels 1024 x 730 (729.6
// rounded); a minimised or maximised window keeps `currentWidth` x `currentHeight`. In every state
// the window is centred on the screen and pic1 (`pic1Width` x `pic1Height`) is centred across the
// window's outer width and placed a little above the middle of its outer height.
ActivationLayout ComputeActivationLayout(const ScreenMetrics& screen, bool normalState, int currentWidth,
                                         int currentHeight, int pic1Width, int pic1Height);

}  // namespace launcher
