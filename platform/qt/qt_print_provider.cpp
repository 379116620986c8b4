#include "platform/qt/qt_print_provider.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/printer_draw_target.h"

namespace platform {

namespace {

class QtPrintJob : public PrintJob {
 public:
  explicit QtPrintJob(std::unique_ptr<PrinterDrawTarget> target) : target_(std::move(target)) {}
  bool begin(std::string& error) { return target_->begin(error); }

  DrawTarget& page() override { return *target_; }
  bool endDocument(std::string& error) override { return target_->end(error); }
  void abort() override { target_->abort(); }

 private:
  std::unique_ptr<PrinterDrawTarget> target_;
};

}  // namespace

QtPrintProvider::QtPrintProvider(QWidget* parent) : parent_(parent), printer_(makePrinter()) {}

QtPrintProvider::~QtPrintProvider() = default;

std::optional<PrintChoice> QtPrintProvider::showPrinterDialog() {
  printer_->setCopyCount(1);
  QPrintDialog dialog(printer_.get(), parent_);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  // One page from the whole case: there is no selection and no page range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PrintChoice choice;
  choice.copies = printer_->copyCount();
  // Each copy is a job of its own; the printer must not multiply them again.
  printer_->setCopyCount(1);
  return choice;
}

std::unique_ptr<PrintJob> QtPrintProvider::beginJob(std::string& error) {
  auto job = std::make_unique<QtPrintJob>(makePageTarget(*printer_));
  if (!job->begin(error)) return nullptr;
  return job;
}

std::unique_ptr<PrinterDrawTarget> QtPrintProvider::makePageTarget(QPrinter& printer) {
  return std::make_unique<PrinterDrawTarget>(printer);
}

}  // namespace platform
