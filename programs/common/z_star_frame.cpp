/*
 * Builds a group box with two buttons stacked in it and returns pointers to all three, which Qt's
 * parent chain owns: the frame owns the buttons, and the parent, when given, the frame.
 */
#include "programs/common/z_star_frame.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace stiffener::common {

ZStarFrame BuildZStarFrame(QWidget* parent) {
  ZStarFrame z{};
  z.frame = new QGroupBox("z*", parent);
  z.frame->setObjectName("frz");
  auto* buttons = new QVBoxLayout(z.frame);
  z.zero = new QPushButton("z* = 0", z.frame);
  z.zero->setObjectName("Command3");
  z.optimize = new QPushButton("Optimize z*", z.frame);
  z.optimize->setObjectName("Command4");
  for (auto* b : {z.zero, z.optimize}) b->setAutoDefault(false);
  buttons->addWidget(z.zero);
  buttons->addWidget(z.optimize);
  return z;
}

}  // namespace stiffener::common
