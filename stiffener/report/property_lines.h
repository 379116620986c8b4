#pragma once
// A column of property lines (name, "=", value by its pattern, unit), one per row below a
// heading, as the stiffener and girder reports print a profile's gross properties. Each report
// keeps its own table of lines over its own case record; this prints any such table.

#include <span>
#include <string>

#include "platform/core/ports/draw_target.h"
#include "stiffener/report/report_layout.h"

namespace report {

// One property line over a case record: its label, the field's text by its pattern, and its
// unit. A line without a value is a note printed alone at the label column.
template <typename Case>
struct PropertyLine {
  const char* label;
  std::string (*value)(const Case& c, char decimalSeparator);
  const char* unit;
};

// Prints the lines from row + 1 on, one per row: labels at columns.label, "=" at columns.equals,
// values ending at columns.valueEnd. The caller's row is not changed.
template <typename Case>
void PrintPropertyLines(platform::DrawTarget& page, std::span<const PropertyLine<Case>> lines,
                        const Case& c, double row, const QuantityColumns& columns,
                        char decimalSeparator) {
  double lineRow = row;
  for (const PropertyLine<Case>& line : lines) {
    lineRow += 1;
    if (line.value == nullptr) {
      PrintAt(page, columns.label, lineRow, line.label);
      continue;
    }
    PrintQuantity(page, columns, lineRow, line.label, {}, line.value(c, decimalSeparator),
                  line.unit);
  }
}

}  // namespace report

// A property line of `Case` whose value is `field` by `pattern`.
#define KALDUR_PROPERTY_LINE(Case, label, field, pattern, unit)                            \
  ::report::PropertyLine<Case> {                                                           \
    label, [](const Case& c, char sep) { return ::platform::formatPattern(c.field, pattern, sep); }, \
        unit                                                                               \
  }
