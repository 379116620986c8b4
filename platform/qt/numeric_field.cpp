#include "platform/qt/numeric_field.h"

#include <QSignalBlocker>
#include <QtGlobal>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"

namespace platform {

FieldBinding bindFloat(float& field, std::string pattern) {
  return {[&field](float v) { field = v; },
          [&field, pattern](char sep) { return formatPattern(field, pattern, sep); }};
}

FieldBinding bindDouble(double& field, std::string pattern) {
  return {[&field](float v) { field = static_cast<double>(v); },
          [&field, pattern](char sep) { return formatPattern(field, pattern, sep); }};
}

NumericField::NumericField(QWidget* parent) : InputBox(parent) {}

void NumericField::configure(NumericFieldContext context, NumericFieldSettings settings) {
  context_ = std::move(context);
  settings_ = std::move(settings);
}

char NumericField::separator() const {
  const int flag = context_.decimalSeparatorFlag ? context_.decimalSeparatorFlag() : 0;
  return displaySeparator(flag);
}

void NumericField::showStored() {
  if (!settings_.field.shown) return;
  const QSignalBlocker block(this);
  setText(QString::fromStdString(settings_.field.shown(separator())));
  setCursorPosition(0);  // the start of a long number, not its last zeros
}

void NumericField::notify(const std::string& text) {
  if (context_.notifier != nullptr) context_.notifier->show(text, MessageIcon::Exclamation);
}

void NumericField::mismatch() {
  refused_ = true;
  notify(kInputMismatch);
  setFocus(Qt::OtherFocusReason);
}

bool NumericField::readAndStore() {
  std::string text = this->text().toStdString();
  const int flag = context_.decimalSeparatorFlag ? context_.decimalSeparatorFlag() : 0;
  float value = 0;
  try {
    value = ToNumber(text, flag);
  } catch (const ConversionError&) {
    mismatch();
    return false;
  } catch (const OverflowError&) {
    // A number beyond single precision cannot be stored: said as a mismatch, not ignored.
    mismatch();
    return false;
  }
  if (settings_.field.store) settings_.field.store(value);
  if (settings_.stored) settings_.stored();
  showStored();
  if (settings_.afterStore) settings_.afterStore();
  return true;
}

void NumericField::enterPressed() {
  refused_ = false;
  try {
    if (!readAndStore()) return;
    if (settings_.firstRejection) {
      if (auto message = settings_.firstRejection(FieldEvent::Enter)) {
        notify(*message);
        setFocus(Qt::OtherFocusReason);
        return;
      }
    }
    if (settings_.enterAccepted) settings_.enterAccepted();
    // Moving on makes this box leave: its leaving steps read the text written above.
    if (QWidget* next = settings_.next ? settings_.next() : nullptr) next->setFocus(Qt::OtherFocusReason);
  } catch (const ConversionError&) {
    mismatch();
  } catch (const std::exception& e) {
    qWarning("number box %s: %s", qPrintable(objectName()), e.what());
  }
}

void NumericField::left() {
  refused_ = false;
  try {
    if (!readAndStore()) return;
    bool rejected = false;
    if (settings_.firstRejection) {
      if (auto message = settings_.firstRejection(FieldEvent::Leaving)) {
        rejected = true;
        notify(*message);
        setFocus(Qt::OtherFocusReason);
      }
    }
    if (settings_.leavingSteps) settings_.leavingSteps(rejected);
  } catch (const ConversionError&) {
    mismatch();
  } catch (const std::exception& e) {
    qWarning("number box %s: %s", qPrintable(objectName()), e.what());
  }
}

}  // namespace platform
