#pragma once
// InputBox: a single-line text box that reacts to Enter and to being left, as the programs'
// input boxes do. Leaving is a focus-out of the user's own making (Tab, Backtab, a click, a
// shortcut, or a focus move made by a handler); a message box, a menu, a dialog or another
// application taking the focus is not leaving, and neither is the box being disabled or hidden
// by code (Qt then moves the focus on by itself).
//
// Handlers may move the focus and show messages, and each such move makes the box that loses the
// focus leave again. One guard for the whole program bounds that: while a leaving handler runs,
// no other leaving handler starts, so two boxes holding rejected values cannot take the focus
// from each other with messages without end.

#include <QLineEdit>

namespace platform {

class InputBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputBox(QWidget* parent = nullptr);

  // Runs the leaving steps now, as if the box were left (used to commit the box being edited
  // before a command reads the case). Does nothing while another leaving handler runs. False when
  // the box refused its text (it then keeps the focus and the command must not go on).
  bool commit();

  // True while a leaving handler of any box runs.
  static bool leavingInProgress();

  // Holds leaving back for its lifetime: focus moves made meanwhile run no leaving handler.
  class SuppressLeaving {
   public:
    SuppressLeaving();
    ~SuppressLeaving();
    SuppressLeaving(const SuppressLeaving&) = delete;
    SuppressLeaving& operator=(const SuppressLeaving&) = delete;
  };

  // How many leaving handlers have run since the program started (tests compare counts).
  static long leavingCount();

 protected:
  // Enter in the box; the key is swallowed whatever the handler does.
  virtual void enterPressed() = 0;
  // The box was left.
  virtual void left() = 0;
  // Whether the last Enter or leaving took the box's text (a number box refuses a text its
  // conversion fails on).
  virtual bool acceptedItsText() const { return true; }

  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void runLeaving();
};

}  // namespace platform
