// What the material dialogs of the stiffener and the girder program share: the limits of the
// yield strengths, the modulus and the material factor, and the widgets of a grade frame (a grade
// list, the yield-strength label and its box). Each dialog keeps its own names and layout.
#pragma once

#include <optional>
#include <string>

#include "platform/qt/numeric_field.h"

class QComboBox;
class QGroupBox;
class QWidget;

namespace stiffener {

inline constexpr const char* kModulusLimit = " 1000 <= E-modulus ";
inline constexpr const char* kMaterialFactorEnterLimit = " 0.20 <= Material Factor <= 2.0 ";
inline constexpr const char* kMaterialFactorLeavingLimit = " 0.2 < Material Factor < 2.0 ";

using MaterialRejection = std::optional<std::string>;

// A yield strength outside 50..2000 MPa is rejected with the box's own message.
MaterialRejection YieldStrengthRejection(float fy, const char* message);

// Compared with the single-precision bounds, so a typed 0.2 or 2.0 passes. Enter and leaving the
// box say the limit in different words.
MaterialRejection MaterialFactorRejection(float gm, platform::FieldEvent event);

// E is tested as its box shows it: the text just written ("0.00E+0") read back as a number, so a
// value the pattern rounds up to 1000 passes while the field keeps the typed value.
MaterialRejection ModulusRejection(const std::string& shownText, int decimalSeparatorFlag);

// Where the yield strength stands in a grade frame: below the list, or beside it on one row.
enum class GradeFrameRows { ListAbove, OneRow };

// A grade frame: the list, the label ("fyp:"), the box and its unit "MPa".
QGroupBox* MaterialGradeFrame(const char* name, const char* caption, QComboBox* combo, const char* label,
                              platform::NumericField* box, GradeFrameRows rows, QWidget* parent);

// A right-aligned number box of the dialog.
platform::NumericField* MaterialNumberBox(const char* name, QWidget* parent);

// A grade list, wide enough for `minimumContents` characters; only its entries can be chosen.
QComboBox* MaterialGradeList(const char* name, int minimumContents, QWidget* parent);

}  // namespace stiffener
