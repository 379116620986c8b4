#include "plate/report/qt/printer_columns.h"

#include <QPageLayout>
#include <QPrinter>

#include "platform/qt/printer_draw_target.h"
#include "plate/report/report_columns.h"

namespace plate {

std::int16_t MeasurePrinterColumns(QPrinter& printer) {
  // Text is measured with the printer's own font metrics; nothing is drawn, no job begins.
  platform::PrinterDrawTarget target(printer);
  const double paperWidth = printer.pageLayout().fullRectPixels(printer.resolution()).width();
  return MeasureReportColumns(target, paperWidth);
}

}  // namespace plate
