#pragma once
// A girder session for dialog tests: the defaults, small grade tables and catalogues made in
// memory, a recording main window and message box, both profiles applied and the check run.

#include "girder/engine/girder_session.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"

namespace girder::testing {

struct GirderDialogSession {
  GirderDialogSession();

  // The program's recalculation as the dialogs call it (the girder check); counted.
  void recalculate();
  int recalculations = 0;

  GirderSession session;
  platform::RecordingViewPort main;
  platform::RecordingNotifier messages;     // the dialog's own messages
  platform::RecordingNotifier calculation;  // what the engine itself reports
};

}  // namespace girder::testing
