#pragma once
// The "z*" frame of the stiffener and girder output: the buttons "z* = 0" (Command3) and
// "Optimize z*" (Command4), with which the user chooses how the check takes the distance z*.
// Neither is a default button, so Enter in a box never presses one.

class QGroupBox;
class QPushButton;
class QWidget;

namespace stiffener::common {

struct ZStarFrame {
  QGroupBox* frame;  // "frz"
  QPushButton* zero;
  QPushButton* optimize;
};

ZStarFrame BuildZStarFrame(QWidget* parent);

}  // namespace stiffener::common
