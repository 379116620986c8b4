#pragma once
// The OK check of a built-up profile dialog: every box is read once more, in tab order, stored,
// rewritten (H whole, every other dimension with one decimal) and tested against its limit; each
// dimension below its limit gets its message and the focus, and the check goes on with the next
// box. A limit never stops OK; a text that is no number does (see CheckDimensionBoxes).

#include <functional>
#include <vector>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/profiles/dialog/dimension_boxes.h"

namespace profiles {

// The case field that holds a dimension.
using DimensionField = std::function<double&(Dimension)>;

enum class OkCheck {
  Checked,        // every box read; the dialog closes and the case is recalculated
  TextNotANumber, // a box holds a text that is no number: "Input string mismatch ", the focus is
                  // on that box, the boxes after it are not read and the dialog stays open
};

OkCheck CheckDimensionBoxes(platform::ViewPort& dialog, platform::Notifier& notifier,
                            const std::vector<DimensionBox>& boxes, const DimensionField& field,
                            int decimalSeparatorFlag);

}  // namespace profiles
