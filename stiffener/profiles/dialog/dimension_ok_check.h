#pragma once
// The OK check of a built-up profile dialog: every box is read once more, in tab order, stored,
// rewritten (H whole, every other dimension with one decimal) and tested against its limit; each
// dimension below its limit gets its message and the focus, and the check goes on with the next
// box. A limit never stops OK; a text that is no number does (see CheckDimensionBoxes).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/profiles/dialog/dimension_boxes.h"

namespace profiles {

// The case field that holds a dimension.
using DimensionField = std::function<double&(Dimension)>;

// How a dimension is stored and shown in a pattern, for cases whose dimensions are not all
// double fields (a single-precision field shows the single-precision number it holds).
struct DimensionStore {
  std::function<void(Dimension, float)> store;
  std::function<std::string(Dimension, const std::string& pattern, char decimalSeparator)> shown;
};

enum class OkCheck {
  Checked,        // every box read; the dialog closes and the case is recalculated
  TextNotANumber, // a box holds a text that is no number: "Input string mismatch ", the focus is
                  // on that box, the boxes after it are not read and the dialog stays open
};

OkCheck CheckDimensionBoxes(platform::ViewPort& dialog, platform::Notifier& notifier,
                            const std::vector<DimensionBox>& boxes, const DimensionField& field,
                            int decimalSeparatorFlag);
OkCheck CheckDimensionBoxes(platform::ViewPort& dialog, platform::Notifier& notifier,
                            const std::vector<DimensionBox>& boxes, const DimensionStore& field,
                            int decimalSeparatorFlag);

}  // namespace profiles
