#pragma once
// The main windows place their frames by fractions of the window's outer size. The products are
// single precision and rounded half to even, as the windows' own whole numbers are.

#include <QRect>

namespace stiffener::common {

int WholeUnits(float value);

// The panel that fills a frame of the given size: 2.5 % in from the left, 5 % down from the top,
// 96 % of the frame's width and 93.5 % of its height.
QRect PanelInFrame(int frameWidth, int frameHeight);

}  // namespace stiffener::common
