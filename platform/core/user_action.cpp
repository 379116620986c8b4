#include "platform/core/user_action.h"

namespace platform {

namespace {

// One program has one user at one keyboard: the action being handled is the process's.
struct ActionState {
  int depth = 0;             // input events being handled, one inside the other
  bool failureShown = false;  // the current action has shown its failure box
  long begun = 0;            // actions begun, to tell whether a dialog saw any
};

ActionState current;

}  // namespace

UserAction::Scope::Scope(bool begins) {
  if (current.depth == 0 && begins) {
    current.failureShown = false;
    ++current.begun;
  }
  ++current.depth;
}

UserAction::Scope::~Scope() { --current.depth; }

UserAction::ModalLoop::ModalLoop()
    : outerDepth_(current.depth), outerFailureShown_(current.failureShown), outerBegun_(current.begun) {
  current.depth = 0;
}

UserAction::ModalLoop::~ModalLoop() {
  // The steps after the dialog closes continue the input that closed it (OK, Escape); a dialog
  // closed without any input inside it leaves the opening action as it was.
  const bool inputInside = current.begun != outerBegun_;
  current.depth = outerDepth_;
  if (!inputInside) current.failureShown = outerFailureShown_;
}

bool UserAction::inAction() { return current.depth > 0; }

bool UserAction::takeFailureBox() {
  if (current.depth == 0) return true;
  if (current.failureShown) return false;
  current.failureShown = true;
  return true;
}

void ShowRunFailure(Notifier& notifier, std::string_view text) {
  if (UserAction::takeFailureBox()) notifier.show(text, MessageIcon::Exclamation);
}

}  // namespace platform
