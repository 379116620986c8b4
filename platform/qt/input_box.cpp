#include "platform/qt/input_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

namespace {
int leavingDepth = 0;     // leaving handlers running now
int suppressionDepth = 0; // SuppressLeaving scopes alive now
long leavingRuns = 0;

bool isLeavingReason(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      return true;
    default:  // ActiveWindow, Popup, MenuBar: a message box, menu or dialog took the focus
      return false;
  }
}
}  // namespace

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {}

bool InputBox::leavingInProgress() { return leavingDepth > 0; }
long InputBox::leavingCount() { return leavingRuns; }

InputBox::SuppressLeaving::SuppressLeaving() { ++suppressionDepth; }
InputBox::SuppressLeaving::~SuppressLeaving() { --suppressionDepth; }

void InputBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    enterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void InputBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!isLeavingReason(event->reason())) return;
  // A box that code disabled or hid loses the focus with a Tab reason: that is not leaving.
  if (isEnabled() && isVisible() && suppressionDepth == 0) runLeaving();
  // A box no longer being edited shows the start of its text, as a long number cut at its left
  // end reads as another number.
  setCursorPosition(0);
}

bool InputBox::commit() {
  runLeaving();
  return acceptedItsText();
}

void InputBox::runLeaving() {
  if (leavingDepth > 0) return;
  ++leavingDepth;
  ++leavingRuns;
  struct Done {
    ~Done() { --leavingDepth; }
  } done;
  left();
}

}  // namespace platform
