#pragma once
// The number boxes of the built-up profile dialogs: which dimension each box holds, its display
// pattern, its lower limit with the message, and the box Enter moves to. The stiffener and the
// girder program use the same boxes and limits.

#include <string>
#include <vector>

namespace profiles {

enum class Dimension { H, B, tw, tf };

// The built-up section kinds, by the boxes their dialogs have.
enum class BuiltUpBoxes {
  FlatBar,    // H, tw
  Angle,      // H, B (one decimal), tw, tf
  TeeOrI,     // H, B (whole millimetres), tw, tf
  HollowOrU,  // H, B (whole millimetres), t (kept in tw)
};

struct DimensionBox {
  std::string name;       // "isth"
  std::string caption;    // "H ="
  Dimension dimension;
  std::string pattern;    // the box text on opening, after Enter and after leaving
  std::string okPattern;  // the box text that OK writes: H "##0", every other box "##0.0"
  float limit;            // a value below it is reported; the limit itself is accepted
  std::string message;    // " H >= 5 "
  std::string next;       // the box Enter moves to
};

// The boxes in tab order (isth, istb, isttw, isttf as far as the dialog has them).
std::vector<DimensionBox> DimensionBoxes(BuiltUpBoxes kind);

// A value below the box's limit (strict: the limit itself passes).
inline bool BelowLimit(const DimensionBox& box, float value) { return value < box.limit; }

}  // namespace profiles
