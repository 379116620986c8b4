#include "platform/qt/text_field.h"

#include <algorithm>

#include <QSignalBlocker>

namespace platform {

std::string withoutDoubleQuotes(std::string text) {
  std::replace(text.begin(), text.end(), '"', '\'');
  return text;
}

void TextField::storeText() {
  const std::string typed = text().toStdString();
  const std::string kept = withoutDoubleQuotes(typed);
  if (kept != typed) {
    const QSignalBlocker block(this);
    setText(QString::fromStdString(kept));
  }
  if (store_) store_(kept);
}

void TextField::enterPressed() {
  storeText();
  if (QWidget* next = next_ ? next_() : nullptr) next->setFocus(Qt::OtherFocusReason);
}

void TextField::left() { storeText(); }

}  // namespace platform
