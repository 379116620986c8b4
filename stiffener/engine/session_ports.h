#pragma once
// The main window and the message box of a session, as the engine steps reach them.

#include <stdexcept>

#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

inline platform::ViewPort& MainForm(StiffenerSession& session) {
  if (session.mainForm == nullptr) throw std::logic_error("the session has no main window");
  return *session.mainForm;
}

inline platform::Notifier& Messages(StiffenerSession& session) {
  if (session.notifier == nullptr) throw std::logic_error("the session has no message box");
  return *session.notifier;
}

}  // namespace stiffener
