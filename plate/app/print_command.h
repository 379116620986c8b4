#pragma once
// fenra1's File > Print: the report's print command (printer dialog, one job per copy, a failure
// reported) with the plate report page on the page grid measured at start-up. The commands
// commit the box being edited and recalculate before it runs.

#include <cstdint>

#include "platform/core/ports/clock.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/print_provider.h"
#include "plate/app/fenra1_commands.h"
#include "plate/engine/plate_session.h"

namespace fenra1 {

// Everything passed in must outlive the commands. reportColumns is read at each print: the
// start-up measures it after the commands are installed.
void InstallPrintCommand(Fenra1Commands& commands, const plate::PlateSession& session,
                         platform::PrintProvider& printer, platform::Notifier& notifier,
                         const platform::Clock& clock, const std::int16_t& reportColumns);

}  // namespace fenra1
