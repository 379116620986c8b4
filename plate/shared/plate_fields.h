#pragma once
// What the number boxes of both plate programs share: the bindings of the whole-number fields
// (a 16-bit fy, a 32-bit E), the limits of a box in their order, and the test of the modulus box,
// which reads back the text it shows. Each program lists its own boxes in a table and configures
// platform::NumericField with these.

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

}  // namespace plate
