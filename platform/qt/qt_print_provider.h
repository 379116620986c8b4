#pragma once
// The printer dialog and the printer of a program (QPrintDialog over a QPrinter in printer
// dots). The dialog keeps Qt's print-to-PDF choice: on Linux that is how a report is saved
// without a printer. The printer's own copy count is set back to 1 after the dialog, and the
// print command loops over the copies, one job each.

#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/core/ports/print_provider.h"

class QPrinter;

namespace platform {

class PrinterDrawTarget;

class QtPrintProvider : public PrintProvider {
 public:
  explicit QtPrintProvider(QWidget* parent = nullptr);
  ~QtPrintProvider() override;
  void setParent(QWidget* parent) { parent_ = parent; }

  std::optional<PrintChoice> showPrinterDialog() override;
  std::unique_ptr<PrintJob> beginJob(std::string& error) override;

  // The printer the dialog set up; tests point it at a PDF file instead of showing the dialog.
  QPrinter& printer() { return *printer_; }

 protected:
  // The page target each job draws on: Qt's printer target; tests keep what it draws.
  virtual std::unique_ptr<PrinterDrawTarget> makePageTarget(QPrinter& printer);

 private:
  QPointer<QWidget> parent_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace platform
