#pragma once
// One user action: what a program does for one key press or one mouse click (its release
// included), however many recalculations that runs. A calculation's failure box is shown once in
// an action: every run nested in it sets the error label and reason again, but the box does not
// come back. Outside any action (start-up, a step called directly) every failure box is shown.
//
// The application opens a Scope around the handling of every input event; a program dialog's
// modal loop is a ModalLoop, so that inside the dialog each pick and OK is an action of its own.

#include <string_view>

#include "platform/core/ports/notifier.h"

namespace platform {

class UserAction {
 public:
  // The handling of one input event. A key press, a button press, a double click, a shortcut or a
  // wheel turn begins an action (`begins`); a release continues the action its press began. A
  // scope opened inside another (the OK of a message box shown by the action) joins it.
  class Scope {
   public:
    explicit Scope(bool begins);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // Around a program dialog's own modal loop: the inputs inside it begin actions of their own, and
  // what runs after the dialog closes belongs to the action that closed it.
  class ModalLoop {
   public:
    ModalLoop();
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

   private:
    int outerDepth_;
    bool outerFailureShown_;
    long outerBegun_;
  };

  // True while an input event is being handled.
  static bool inAction();
  // Whether a failure box may be shown now, taking the action's one box when it may: always
  // outside an action, once inside one.
  static bool takeFailureBox();
};

// Shows a calculation's failure box, at most once per user action.
void ShowRunFailure(Notifier& notifier, std::string_view text);

}  // namespace platform
