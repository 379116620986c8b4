#pragma once
// The File > Print command of every program: the printer dialog, then one print job per copy,
// each job one page of the program's report. The program hands in its report page, so the same
// command serves the stiffener, girder and plate programs.

#include <functional>

#include "platform/core/ports/draw_target.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/print_provider.h"

namespace report {

// Draws one complete report page on the target; does not end the job.
using ReportPageDrawer = std::function<void(platform::DrawTarget& page)>;

// Runs before the printer dialog. The window commits the box being edited (its leaving steps)
// and recalculates when an input is newer than the results, so that a report never mixes inputs
// with the results of other inputs. Returns false to end the command (the window has already
// said why).
using BeforePrinting = std::function<bool()>;

enum class PrintOutcome {
  Printed,    // every copy was sent (none when fewer than one copy was asked for)
  Cancelled,  // the dialog was cancelled, or the hook ended the command: nothing was shown
  Failed,     // a job could not start, a page failed or the printer failed; the message was shown
};

struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Cancelled;
  int jobsSent = 0;
};

// Shows the printer dialog and prints the page once per chosen copy, each copy a job of its own.
// A failure is reported through the notifier, the job in hand is abandoned and no further copy
// is printed.
PrintResult PrintReport(platform::PrintProvider& printer, platform::Notifier& notifier,
                        const ReportPageDrawer& drawPage,
                        const BeforePrinting& beforePrinting = {});

}  // namespace report
