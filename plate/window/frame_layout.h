#pragma once
// The frame layout of the plate programs' main windows, shared by fenra1 and the free-edge plate
// program: both windows have frames and panels of the same names (fr1, fr2, fr3, test, pic1,
// iproj, iident, fr11, pic2, pic22, fr22, fr21), reached by name through the window's ViewPort.
//
// LayOutFrames runs on every activation of the window; PlaceGeneralPanel and PlaceGeometryPanel
// place the two panels inside fr1 and fr2 from the sizes it noted (each program keeps its own
// FrameSizes).

#include <cstdint>

#include <QRect>

namespace platform {
class QtViewPort;
struct UserScale;
}  // namespace platform

namespace plate {

// The whole numbers the activation notes for the panels (rounded, halves to even).
struct FrameSizes {
  std::int16_t fr1Width = 0;     // 0.4 W
  std::int16_t frameHeight = 0;  // 0.55 H: height of fr1 and fr2
  std::int16_t fr2Width = 0;     // 0.56 W
  std::int16_t fr3Width = 0;     // 0.97 W
  std::int16_t fr2Height = 0;    // 0.55 H
  std::int16_t fr3Height = 0;    // 0.55 H (noted only)
};

// fr1 at (0.01 W, 0), fr2 at (0.42 W, 0), both 0.55 H high; fr3 at (0.01 W, 0.56 H), 0.97 W wide
// and 0.34 H high; the probe label `test` hidden. W and H are the window's outer width and
// height in pixels.
FrameSizes LayOutFrames(platform::QtViewPort& form, int outerWidth, int outerHeight);

// pic1 inside fr1 (0.95 of its width, 0.925 of the frame height, at 0.025 / 0.06), scaled 40
// units across and 10 up with y growing upwards; iproj, iident and fr11 39 units wide.
void PlaceGeneralPanel(platform::QtViewPort& form, const FrameSizes& sizes);

// pic2 inside fr2 in the same proportions, scaled (0, 75) top left to (100, 0) bottom right; in
// those units pic22 at left 0, top 75, 59 wide, 50 high (itself scaled as pic2), fr22 at left 60,
// top 75, 40 wide, 50 high, and fr21 at left 1, top 25, 99 wide, 24 high.
void PlaceGeometryPanel(platform::QtViewPort& form, const FrameSizes& sizes);

// Where a child given by left, top, width and height in a y-up user scale goes, in pixels of its
// container: it hangs down from top.
QRect ChildRectInUnits(const platform::UserScale& scale, double left, double top, double width, double height);

}  // namespace plate
