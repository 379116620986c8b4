#include <QPrinter>

#include "freeedgeplate/app/fenra2/fenra2_procedures.h"
#include "platform/qt/printer_draw_target.h"
#include "platform/qt/system_decimal.h"

namespace fenra2 {

Fenra2Procedures DefaultFenra2Procedures() {
  Fenra2Procedures p;
  p.formatOnePointOne = platform::systemDecimalFormatter();
  p.measureReportLayout = [] {
    // The printer the print dialog starts with; the text is measured on it without a job.
    std::unique_ptr<QPrinter> printer = platform::makePrinter();
    platform::PrinterDrawTarget target(*printer);
    return freeedgeplate::MeasureReportLayout(target, printer->paperRect(QPrinter::DevicePixel).width());
  };
  return p;
}

}  // namespace fenra2
