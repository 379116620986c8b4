#include "platform/qt/value_label.h"

#include <QFontMetrics>

#include <algorithm>

#include "platform/core/exponent_form.h"
#include "platform/core/number_parse.h"
#include "platform/qt/system_decimal.h"

namespace platform {

namespace {

// The separator of a text without one (a whole number in "#00") is the screen's.
char screenSeparator() {
  static const char separator = displaySeparator(DetectDecimalSeparator(systemDecimalFormatter()));
  return separator;
}

// Every digit placeholder of a sample becomes the font's widest digit, and the separator the
// wider of point and comma, so the sample is at least as wide as any text of its form.
int sampleWidth(const QFontMetrics& metrics, const QString& sample) {
  int widestDigit = 0;
  for (char digit = '0'; digit <= '9'; ++digit) widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QChar(digit)));
  const int widestSeparator = std::max(metrics.horizontalAdvance(QChar('.')), metrics.horizontalAdvance(QChar(',')));
  int width = 0;
  for (QChar c : sample) {
    if (c.isDigit()) width += widestDigit;
    else if (c == '.') width += widestSeparator;
    else width += metrics.horizontalAdvance(c);
  }
  // Kerning and rounding of a whole text can add a pixel to the sum of its characters.
  return std::max(width, metrics.horizontalAdvance(sample)) + 1;
}

}  // namespace

ValueLabel::ValueLabel(std::string_view pattern, ValueRange range, QWidget* parent)
    : QLabel(parent), pattern_(pattern), range_(range) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QString ValueLabel::widestPatternText() const {
  const std::size_t point = pattern_.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern_.size() - point - 1);
  const int integerDigits = range_ == ValueRange::Quantity ? 6 : 3;  // below 1 000 000 / below 1000
  QString text = "-" + QString(integerDigits, '9');
  if (decimals > 0) text += "." + QString(decimals, '9');
  return text;
}

QString ValueLabel::widestExponentText() { return QStringLiteral("-9.99E+99"); }

int ValueLabel::indentOnAlignedSide() const {
  if (!(alignment() & (Qt::AlignLeft | Qt::AlignRight))) return 0;
  // A label without an indent of its own indents a framed text by half an "x".
  const int indent = this->indent() >= 0 ? this->indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance('x') / 2 - margin() : 0);
  return std::max(indent, 0);
}

QSize ValueLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const int text = std::max(sampleWidth(metrics, widestPatternText()), sampleWidth(metrics, widestExponentText()));
  const int width = text + 2 * frameWidth() + 2 * margin() + indentOnAlignedSide();
  return {width, metrics.height() + 2 * frameWidth() + 2 * margin()};
}

QSize ValueLabel::minimumSizeHint() const { return sizeHint(); }

int ValueLabel::textRoom() const {
  return sizeHint().width() - 2 * frameWidth() - 2 * margin() - indentOnAlignedSide();
}

void ValueLabel::showValue(const QString& text) {
  const auto fits = [this](const QString& t) { return fontMetrics().horizontalAdvance(t) <= textRoom(); };
  if (fits(text)) {
    setText(text);
    return;
  }
  const std::string shown = text.toStdString();
  QString exponentForm;
  for (int decimals = 2; decimals >= 0; --decimals) {
    exponentForm = QString::fromStdString(ExponentFormOf(shown, screenSeparator(), decimals));
    if (exponentForm.isEmpty() || fits(exponentForm)) break;
  }
  setText(exponentForm.isEmpty() ? text : exponentForm);
}

}  // namespace platform
