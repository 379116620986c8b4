#pragma once
// NumericField: the number box of the main windows and dialogs. Enter reads the text (ToNumber),
// stores the number in its case field, rewrites the box in the field's pattern, tests the limits
// and either shows the first failed limit's message and keeps the focus, or moves on to the next
// box. Leaving repeats the read, the store and the tests and then runs the box's leaving steps
// (sketch, recalculation), also with a rejected value unless the box says otherwise.
//
// A text that is no number gets "Input string mismatch ", the focus back, and leaves the field
// and the box text as they were; so does such a failure raised inside the leaving steps. Such a
// box has refused its text: a command that committed it stops. Any
// other failure ends the handler quietly, keeping what was stored so far.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/ports/notifier.h"
#include "platform/qt/input_box.h"

namespace platform {

inline constexpr const char* kInputMismatch = "Input string mismatch ";

enum class FieldEvent { Enter, Leaving };

// Where a box's number lives: how to store what ToNumber read, and how to show the stored value
// in the box's pattern with a decimal separator. Use bindFloat / bindDouble.
struct FieldBinding {
  std::function<void(float)> store;
  std::function<std::string(char decimalSeparator)> shown;
};

FieldBinding bindFloat(float& field, std::string pattern);
FieldBinding bindDouble(double& field, std::string pattern);

struct NumericFieldSettings {
  FieldBinding field;
  // The limits in order: the message of the first one the stored value breaks, or nullopt.
  std::function<std::optional<std::string>(FieldEvent)> firstRejection;
  // Steps right after the store, before the tests (on Enter and on leaving).
  std::function<void()> afterStore;
  // Extra steps of an accepted Enter, before the focus moves on.
  std::function<void()> enterAccepted;
  // The box that gets the focus after an accepted Enter (nullptr: the focus stays).
  std::function<QWidget*()> next;
  // The steps of leaving after the tests; rejected says whether a limit failed.
  std::function<void(bool rejected)> leavingSteps;
  // Told after every store, so the owner knows an input is newer than the results.
  std::function<void()> stored;
};

// Program-wide settings of the boxes of one window.
struct NumericFieldContext {
  Notifier* notifier = nullptr;
  std::function<int()> decimalSeparatorFlag;  // DecimalSeparatorFlag, read at each event
};

class NumericField : public InputBox {
  Q_OBJECT

 public:
  explicit NumericField(QWidget* parent = nullptr);

  void configure(NumericFieldContext context, NumericFieldSettings settings);

  // Writes the stored value into the box in the pattern (no handler runs).
  void showStored();

 protected:
  void enterPressed() override;
  void left() override;
  bool acceptedItsText() const override { return !refused_; }

 private:
  // Reads, stores and rewrites; false (with the mismatch reply done) when the text is no number.
  bool readAndStore();
  void mismatch();
  void notify(const std::string& text);
  char separator() const;

  NumericFieldContext context_;
  NumericFieldSettings settings_;
  bool refused_ = false;  // the last Enter or leaving ended in the mismatch reply
};

}  // namespace platform
