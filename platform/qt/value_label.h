#pragma once
// ValueLabel: a result label of a main window. Its width is fixed, the same in every run, so the
// output columns keep their places whatever the values: wide enough for the widest text of its
// pattern within the label's range, and for the pattern 0.00E+0 with a two-digit exponent. A
// value whose text does not fit is shown in that pattern, never cut: a right-aligned label that
// clips loses the leading digits, and a cut 34385447.1 reads as 4385447.1. A three-digit exponent
// (a double beyond 1E+99) gives up a decimal of the mantissa instead.
//
// The check writes the label's text by name through the ViewPort, which hands it to showValue().

#include <QLabel>
#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The values a label must show whole in its own pattern.
enum class ValueRange {
  Quantity,  // forces, moments, lengths, stresses: |value| below 1 000 000
  Ratio,     // usage factors, slenderness and reduction factors: |value| below 1000
};

class ValueLabel : public QLabel {
  Q_OBJECT

 public:
  ValueLabel(std::string_view pattern, ValueRange range, QWidget* parent = nullptr);

  // Shows the text when it fits the label, otherwise the number it holds in the pattern 0.00E+0,
  // or 0.0E+0 or 0E+0 where that is still too wide (a text that is no number, such as "-" for a
  // value that has none, is shown as it is).
  void showValue(const QString& text);

  // The widest texts the label is sized for: its pattern's at the edge of its range, and the
  // exponent form with two exponent digits.
  QString widestPatternText() const;
  static QString widestExponentText();

  // Room for a text inside the frame of the label's fixed width, after the indent on the side
  // the text is aligned to.
  int textRoom() const;

  // The fixed width and the height of one line, from the label's own font and frame.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int indentOnAlignedSide() const;

  std::string pattern_;
  ValueRange range_;
};

}  // namespace platform
