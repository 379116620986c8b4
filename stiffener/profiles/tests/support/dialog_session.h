#pragma once
// A stiffener session for dialog tests: the defaults, small grade tables and catalogues made in
// memory, a recording main window and message box, and the first calculation done.

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener::testing {

struct DialogSession {
  DialogSession();
  // True when the last recalculation wrote the main window since clearMainLog().
  bool recalculated() const { return !main.log().empty(); }
  void clearMainLog() { main.clearLog(); }

  StiffenerSession session;
  platform::RecordingViewPort main;
  platform::RecordingNotifier messages;     // the dialog's own messages
  platform::RecordingNotifier calculation;  // what the check itself reports (tiny test sections fail)
};

}  // namespace stiffener::testing
