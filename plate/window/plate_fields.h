#pragma once
// What the number boxes of both plate programs share: the bindings of the whole-number fields
// (a 16-bit fy, a 32-bit E), the limits of a box in their order, the test of the modulus box,
// which reads back the text it shows, and the configuring of a window's boxes from its table.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/numeric_field.h"

namespace plate {

// A whole-number field takes the typed number rounded half to even and shows it in pattern. A
// number that does not fit the field is refused as a text that is no number ("Input string
// mismatch ", focus back, field and box unchanged) rather than ignored without a word.
platform::FieldBinding bindInt16(std::int16_t& field, std::string pattern);
platform::FieldBinding bindInt32(std::int32_t& field, std::string pattern);

// A limit of a box: the value is rejected with message when rejects() holds.
struct Limit {
  std::function<bool()> rejects;
  std::string message;
};

// The message of the first limit that fails, in their order (a later limit is tested only when
// the ones before it passed), or nullopt.
std::function<std::optional<std::string>(platform::FieldEvent)> FirstRejection(std::vector<Limit> limits);

// True when the number the box shows is below minimum: the box's text, as rewritten in its
// pattern, read back with the system's decimal separator. A text that does not read counts as
// below.
bool ShownValueBelow(const platform::NumericField& box, double minimum, int decimalSeparatorFlag);

// One number box as a window's table lists it: its case field and pattern, its limits in order
// (none: every number is taken), the box an accepted Enter moves to, the steps of leaving, and
// the extra steps of an accepted Enter.
struct NumberBoxRow {
  platform::NumericField* box;
  platform::FieldBinding field;
  std::vector<Limit> limits;
  QWidget* next;
  std::function<void(bool rejected)> leaving;
  std::function<void()> enterAccepted = {};
};

// Configures every box of the table; stored is told after every store.
void ConfigureNumberBoxes(const platform::NumericFieldContext& context, const std::vector<NumberBoxRow>& rows,
                          const std::function<void()>& stored);

}  // namespace plate
