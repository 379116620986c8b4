#pragma once
// The plate report's page grid measured on a Qt printer at start-up, without starting a job:
// the report font's average character width against the whole paper's width.

#include <cstdint>

class QPrinter;

namespace plate {

std::int16_t MeasurePrinterColumns(QPrinter& printer);

}  // namespace plate
