#include "platform/qt/printer_draw_target.h"

#include <QPrinter>

namespace platform {

std::unique_ptr<QPrinter> makePrinter() {
  return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

PrinterDrawTarget::PrinterDrawTarget(QPrinter& printer)
    : PainterDrawTarget(&printer), printer_(printer) {}

PrinterDrawTarget::~PrinterDrawTarget() {
  // A job left open is abandoned rather than half sent.
  if (painter_.isActive()) abort();
}

bool PrinterDrawTarget::begin(std::string& error) {
  if (painter_.isActive()) return true;
  if (!painter_.begin(&printer_)) {
    error = "the printer could not start the print job";
    return false;
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  attach(&painter_);
  return true;
}

bool PrinterDrawTarget::newPage(std::string& error) {
  if (!painter_.isActive() || !printer_.newPage()) {
    error = "the printer could not start a new page";
    return false;
  }
  return true;
}

bool PrinterDrawTarget::end(std::string& error) {
  detach();
  if (!painter_.isActive()) {
    error = "the print job was not started";
    return false;
  }
  bool ended = painter_.end();
  if (!ended || printer_.printerState() == QPrinter::Error) {
    error = "the printer reported an error while printing";
    return false;
  }
  return true;
}

void PrinterDrawTarget::abort() {
  detach();
  printer_.abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace platform
