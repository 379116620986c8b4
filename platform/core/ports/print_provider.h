#pragma once
// PrintProvider: the printer dialog and the printer as a drawing target. One print job per copy:
// the caller loops over the copies, drawing a page and ending the document each time.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/ports/draw_target.h"

namespace platform {

struct PrintChoice {
  int copies = 1;
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual DrawTarget& page() = 0;
  // Sends the page to the printer and closes the job. Returns false with a reason on failure.
  virtual bool endDocument(std::string& error) = 0;
  // Abandons the job (after a failure while drawing).
  virtual void abort() = 0;
};

class PrintProvider {
 public:
  virtual ~PrintProvider() = default;
  // Shows the printer dialog; nullopt when the user cancels.
  virtual std::optional<PrintChoice> showPrinterDialog() = 0;
  // Begins one print job on the chosen printer; nullptr with a reason when it cannot start.
  virtual std::unique_ptr<PrintJob> beginJob(std::string& error) = 0;
};

}  // namespace platform
