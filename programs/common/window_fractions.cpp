/*
 * Turns fractions of a frame's size into whole units.
 */
#include "programs/common/window_fractions.h"

#include <cmath>

namespace stiffener::common {

// In the default rounding mode ties go to even: 2.5 gives 2, 3.5 gives 4.
int WholeUnits(float value) { return static_cast<int>(std::nearbyint(value)); }

QRect PanelInFrame(int frameWidth, int frameHeight) {
  return QRect(WholeUnits(frameWidth * 0.025f), WholeUnits(frameHeight * 0.05f), WholeUnits(frameWidth * 0.96f),
               WholeUnits(frameHeight * 0.935f));
}

}  // namespace stiffener::common
