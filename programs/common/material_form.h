// What the material dialogs of the stiffener and the girder program share: the limits of the
// yield strengths, the modulus and the material factor, the form's widgets and its grade frames
// (a grade list, the yield-strength label and its box), the four boxes' binding and their second
// reading on OK, and a grade list's choice. Each dialog keeps its own names, layout and grade
// steps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "platform/qt/numeric_field.h"

class QComboBox;
class QDialog;
class QEvent;
class QGridLayout;
class QGroupBox;
class QObject;
class QPushButton;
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

// The widgets of a material form, made in this order: the plate and the second grade list (wide
// enough for `listContents` characters, only their entries can be chosen), the right-aligned
// boxes ifyp, ifys, ie and igm, the rows "Youngs modulus E:" (with its unit) and "Material
// Factor gm:", and "OK" (Command1), which is not the default button: Enter in a box never
// presses it.
struct MaterialFormWidgets {
  QComboBox* plateList;
  QComboBox* secondList;
  platform::NumericField* ifyp;
  platform::NumericField* ifys;
  platform::NumericField* ie;
  platform::NumericField* igm;
  QGridLayout* constants;
  QPushButton* ok;
};
MaterialFormWidgets MakeMaterialForm(int listContents, QWidget* parent);

// Only the user's choice runs a list's click step (the fill and its selection are silent), and
// OK runs confirm. A failure inside a step is said, never let into the event loop.
void ConnectMaterialSteps(QDialog& dialog, QComboBox* plateList, QComboBox* secondList, QPushButton* ok,
                          std::function<void(int)> plateChosen, std::function<void(int)> secondChosen,
                          std::function<void()> confirm, platform::Notifier* notifier);

// The case's values behind the boxes ifyp, ifys (the stiffener's or the girder's yield
// strength), ie and igm, and the messages of the two yield strengths.
struct MaterialBoxValues {
  float& fyp;
  float& fys;
  float& E;
  float& gm;
  const char* fypLimit;
  const char* fysLimit;
};

// Binds the dialog's four boxes to the values. Enter moves on from ifyp to the second list, from
// ifys to ie to igm, and from igm to the plate list. Leaving a yield-strength box recalculates,
// also after a rejected value; leaving E or gm only stores. gm says its messages through
// gmNotifier.
void ConfigureMaterialBoxes(QWidget& dialog, const MaterialBoxValues& values, QComboBox* plateList,
                            QComboBox* secondList, const platform::NumericFieldContext& context,
                            platform::Notifier* gmNotifier, std::function<void()> recalculate);

// How reading the boxes on OK ended.
enum class MaterialOkRead {
  NotANumber,   // a text is no number: the dialog stays open at that box
  Read,         // every value stored (gm may have broken its limit)
  LimitBroken,  // stored, but a yield strength or the modulus broke its limit
};

// OK: every box read and stored once more, shown again in its pattern and tested; each broken
// limit is said, and an enabled box at fault gets the focus. The focus moves are not the user
// leaving a box.
MaterialOkRead ReadMaterialBoxesOnOk(QWidget& dialog, platform::ViewPort& view, const MaterialBoxValues& values,
                                     int decimalSeparatorFlag, char separator, platform::Notifier* notifier);

// Where Enter in a grade list moves the focus: from the plate list to the second list, from the
// second list to ie. Nothing for any other event.
QWidget* GradeListEnterTarget(const QWidget& dialog, const QObject* watched, const QEvent* event,
                              const QComboBox* plateList, QComboBox* secondList);

// On opening: for the user-defined plate grade the plate box is enabled, bold and focused;
// otherwise the plate list has the focus and the plate box is disabled.
void ActivateMaterialForm(platform::ViewPort& view, bool userDefinedPlateGrade);

// The user chose grade list position `position` (0 or more): the grade is stored. From position
// `userDefined` on, the user-defined grade: the box is enabled and bold, its value kept until one
// is typed. Any other grade is applied and its yield strength `fy` shown in the disabled box.
void ChooseMaterialGrade(platform::ViewPort& view, int position, std::int16_t& grade, int userDefined,
                         const char* box, const std::function<void()>& apply, const float& fy, char separator);

}  // namespace stiffener
