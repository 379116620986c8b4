#pragma once
// PrinterDrawTarget: the drawing model on a printer page. Device units are printer dots of a
// QPrinter made with QPrinter::HighResolution (makePrinter), so DrawWidth counts dots and text
// keeps its point size on any page scale. One target is one print job: begin(), draw, then
// end() sends the page and closes the job, or abort() abandons it.

#include <memory>
#include <string>

#include <QPainter>

#include "platform/qt/painter_draw_target.h"

class QPrinter;

namespace platform {

// A printer in printer dots, as the report pages expect.
std::unique_ptr<QPrinter> makePrinter();

class PrinterDrawTarget : public PainterDrawTarget {
 public:
  explicit PrinterDrawTarget(QPrinter& printer);
  ~PrinterDrawTarget() override;

  PrinterDrawTarget(const PrinterDrawTarget&) = delete;
  PrinterDrawTarget& operator=(const PrinterDrawTarget&) = delete;

  // Starts the job; false with a reason when the printer cannot start.
  bool begin(std::string& error);
  // Starts a further page of the same job.
  bool newPage(std::string& error);
  // Sends the page and closes the job; false with a reason when the printer failed.
  bool end(std::string& error);
  // Abandons the job: nothing more is sent.
  void abort();
  bool isActive() const { return painter_.isActive(); }

 private:
  QPrinter& printer_;
  QPainter painter_;
};

}  // namespace platform
