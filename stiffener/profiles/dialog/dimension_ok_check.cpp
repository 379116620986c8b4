#include "stiffener/profiles/dialog/dimension_ok_check.h"

#include <string>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"

namespace profiles {

namespace {
constexpr const char* kInputMismatch = "Input string mismatch ";
}

OkCheck CheckDimensionBoxes(platform::ViewPort& dialog, platform::Notifier& notifier,
                            const std::vector<DimensionBox>& boxes, const DimensionField& field,
                            int decimalSeparatorFlag) {
  const DimensionStore doubles{
      [&field](Dimension d, float value) { field(d) = value; },
      [&field](Dimension d, const std::string& pattern, char separator) {
        return platform::formatPattern(field(d), pattern, separator);
      }};
  return CheckDimensionBoxes(dialog, notifier, boxes, doubles, decimalSeparatorFlag);
}

OkCheck CheckDimensionBoxes(platform::ViewPort& dialog, platform::Notifier& notifier,
                            const std::vector<DimensionBox>& boxes, const DimensionStore& field,
                            int decimalSeparatorFlag) {
  const char separator = platform::displaySeparator(decimalSeparatorFlag);
  for (const DimensionBox& box : boxes) {
    std::string text = dialog.text(box.name);
    float value = 0;
    try {
      value = platform::ToNumber(text, decimalSeparatorFlag);
    } catch (const platform::ConversionError&) {
      notifier.show(kInputMismatch);
      dialog.setFocus(box.name);
      return OkCheck::TextNotANumber;
    } catch (const platform::OverflowError&) {
      notifier.show(kInputMismatch);
      dialog.setFocus(box.name);
      return OkCheck::TextNotANumber;
    }
    field.store(box.dimension, value);
    dialog.setText(box.name, field.shown(box.dimension, box.okPattern, separator));
    if (BelowLimit(box, value)) {
      notifier.show(box.message);
      dialog.setFocus(box.name);
    }
  }
  return OkCheck::Checked;
}

}  // namespace profiles
