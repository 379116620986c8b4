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
    double& stored = field(box.dimension);
    stored = value;
    dialog.setText(box.name, platform::formatPattern(stored, box.okPattern, separator));
    if (BelowLimit(box, value)) {
      notifier.show(box.message);
      dialog.setFocus(box.name);
    }
  }
  return OkCheck::Checked;
}

}  // namespace profiles
