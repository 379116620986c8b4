#include "plate/app/print_command.h"

#include "plate/report/plate_report_page.h"
#include "stiffener/report/print_report.h"

namespace fenra1 {

void InstallPrintCommand(Fenra1Commands& commands, const plate::PlateSession& session,
                         platform::PrintProvider& printer, platform::Notifier& notifier,
                         const platform::Clock& clock, const std::int16_t& reportColumns) {
  commands.setPrintCommand([&session, &printer, &notifier, &clock, &reportColumns] {
    report::PrintReport(printer, notifier, [&](platform::DrawTarget& page) {
      plate::PrintReportPage(page, session, reportColumns, clock);
    });
  });
}

}  // namespace fenra1
