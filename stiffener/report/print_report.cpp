#include "stiffener/report/print_report.h"

#include <exception>
#include <memory>
#include <string>

namespace report {

namespace {

PrintResult Failure(platform::Notifier& notifier, const std::string& reason, int copy, int copies,
                    int jobsSent) {
  std::string text = "The report could not be printed: " +
                     (reason.empty() ? std::string("the printer reported an error") : reason);
  if (copies > 1)
    text += " (copy " + std::to_string(copy) + " of " + std::to_string(copies) + "; " +
            std::to_string(jobsSent) + " printed)";
  notifier.show(text);
  return {PrintOutcome::Failed, jobsSent};
}

// Draws the page; false with the reason when drawing raised an error.
bool DrawPage(const ReportPageDrawer& drawPage, platform::DrawTarget& page, std::string& error) {
  try {
    drawPage(page);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "an unexpected error while drawing the page";
  }
  return false;
}

}  // namespace

PrintResult PrintReport(platform::PrintProvider& printer, platform::Notifier& notifier,
                        const ReportPageDrawer& drawPage, const BeforePrinting& beforePrinting) {
  if (beforePrinting && !beforePrinting()) return {PrintOutcome::Cancelled, 0};

  const auto choice = printer.showPrinterDialog();
  if (!choice) return {PrintOutcome::Cancelled, 0};

  const int copies = choice->copies;
  int sent = 0;
  for (int copy = 1; copy <= copies; ++copy) {
    std::string error;
    std::unique_ptr<platform::PrintJob> job = printer.beginJob(error);
    if (!job) return Failure(notifier, error, copy, copies, sent);
    if (!DrawPage(drawPage, job->page(), error)) {
      job->abort();
      return Failure(notifier, error, copy, copies, sent);
    }
    if (!job->endDocument(error)) {
      job->abort();
      return Failure(notifier, error, copy, copies, sent);
    }
    ++sent;
  }
  return {PrintOutcome::Printed, sent};
}

}  // namespace report
