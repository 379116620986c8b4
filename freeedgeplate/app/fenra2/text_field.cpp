#include "freeedgeplate/app/fenra2/text_field.h"

#include <algorithm>

#include <QSignalBlocker>

namespace fenra2 {

void TextField::storeText() {
  const std::string typed = text().toStdString();
  std::string kept = typed;
  std::replace(kept.begin(), kept.end(), '"', '\'');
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

}  // namespace fenra2
