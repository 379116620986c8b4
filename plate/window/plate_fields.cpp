/*
 * Turns a window's table of rows into configured number boxes. A binding stores the typed float
 * into a whole-number field and formats the field back into text, while a row's limits are folded
 * into one rejection test. The bindings refer to the caller's fields and do not copy them, so the
 * fields must outlive the boxes.
 */
#include "plate/window/plate_fields.h"

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"

namespace plate {

namespace {
// Said as the box says a text that is no number.
[[noreturn]] void TooLarge(float value) { throw platform::ConversionError(platform::generalText(value)); }
}  // namespace

// The field is assigned only after the conversion has returned, so 40000 throws and leaves the old
// value in place. The overflow is turned into a ConversionError that carries the number's text.
platform::FieldBinding bindInt16(std::int16_t& field, std::string pattern) {
  return {[&field](float v) {
            try {
              field = platform::toInt16Rounded(v);
            } catch (const platform::OverflowError&) {
              TooLarge(v);
            }
          },
          [&field, pattern](char sep) { return platform::formatPattern(static_cast<double>(field), pattern, sep); }};
}

platform::FieldBinding bindInt32(std::int32_t& field, std::string pattern) {
  return {[&field](float v) {
            try {
              field = platform::toInt32Rounded(v);
            } catch (const platform::OverflowError&) {
              TooLarge(v);
            }
          },
          [&field, pattern](char sep) { return platform::formatPattern(static_cast<double>(field), pattern, sep); }};
}

// The event is ignored, so Enter and leaving the box apply the same limits. The list is moved into
// the returned function, but whatever a rejects() refers to must still live when it is called.
std::function<std::optional<std::string>(platform::FieldEvent)> FirstRejection(std::vector<Limit> limits) {
  return [limits = std::move(limits)](platform::FieldEvent) -> std::optional<std::string> {
    for (const Limit& limit : limits) {
      if (limit.rejects()) return limit.message;
    }
    return std::nullopt;
  };
}

bool ShownValueBelow(const platform::NumericField& box, double minimum, int decimalSeparatorFlag) {
  std::string text = box.text().toStdString();
  try {
    // A value equal to minimum is not below it.
    return platform::ToNumber(text, decimalSeparatorFlag) < minimum;
  } catch (const std::exception&) {
    return true;
  }
}

void ConfigureNumberBoxes(const platform::NumericFieldContext& context, const std::vector<NumberBoxRow>& rows,
                          const std::function<void()>& stored) {
  for (const NumberBoxRow& row : rows) {
    platform::NumericFieldSettings settings;
    settings.field = row.field;
    if (!row.limits.empty()) settings.firstRejection = FirstRejection(row.limits);
    settings.enterAccepted = row.enterAccepted;
    // The pointer is copied into the closure, so it does not depend on the table after this call.
    settings.next = [next = row.next] { return next; };
    settings.leavingSteps = row.leaving;
    settings.stored = stored;
    row.box->configure(context, std::move(settings));
  }
}

}  // namespace plate
