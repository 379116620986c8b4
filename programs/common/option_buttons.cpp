/*
 * Wires option buttons through their toggled signal and switches groups of boxes on or off while
 * leaving is suppressed.
 */
#include "programs/common/option_buttons.h"

#include <QObject>
#include <QWidget>

#include <utility>

namespace stiffener::common {

void onSelected(QRadioButton* button, QObject* context, std::function<void()> handler) {
  QObject::connect(button, &QRadioButton::toggled, context, [handler = std::move(handler)](bool on) {
    if (on) handler();
  });
}

void tabStopOnSelected(QRadioButton* a, QRadioButton* b) {
  for (auto [button, partner] : {std::pair{a, b}, std::pair{b, a}}) {
    // Connected for both buttons, since either can become the selected one; the policies stay
    // untouched until a first toggle.
    QObject::connect(button, &QRadioButton::toggled, button, [button, partner](bool on) {
      if (!on) return;
      button->setFocusPolicy(Qt::StrongFocus);
      // ClickFocus takes the partner out of the Tab order but keeps it reachable by mouse.
      partner->setFocusPolicy(Qt::ClickFocus);
    });
  }
}

void enableQuietly(std::initializer_list<QWidget*> boxes, bool on) {
  const platform::InputBox::SuppressLeaving quiet;
  for (QWidget* box : boxes) box->setEnabled(on);
}

}  // namespace stiffener::common
