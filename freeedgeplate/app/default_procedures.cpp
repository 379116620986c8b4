#include <QPrinter>

#include "freeedgeplate/app/fenra2_procedures.h"
#include "plate/report/qt/printer_columns.h"
#include "platform/qt/printer_draw_target.h"
#include "platform/qt/system_decimal.h"

namespace fenra2 {

Fenra2Procedures DefaultFenra2Procedures() {
  Fenra2Procedures p;
  p.formatOnePointOne = platform::systemDecimalFormatter();
  p.measureReportColumns = [] { return plate::MeasurePrinterColumns(*platform::makePrinter()); };
  return p;
}

}  // namespace fenra2
