#pragma once
// The material dialog `mat`: the plate and stiffener steel grades, their yield strengths (typed
// for the user-defined grade, the last list entry), Young's modulus and the material factor.
// A grade choice and leaving a yield-strength box store and recalculate at once; E and gm take
// effect at the next recalculation, at the latest OK's. There is no cancel: the close box keeps
// what was stored.

#include <memory>

#include <QDialog>

#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"
#include "programs/common/material_form.h"
#include "stiffener/engine/stiffener_session.h"
#include "stiffener/profiles/dialog/dialog_host.h"

class QComboBox;
class QPushButton;

namespace platform {
class NumericField;
}

namespace stiffener {

class MaterialDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MaterialDialog(const DialogHost& host);
  ~MaterialDialog() override;

  platform::ViewPort& view() { return *view_; }
  platform::NumericField* box(const char* name) const;
  QComboBox* plateGrades() const { return plateCombo_; }
  QComboBox* stiffenerGrades() const { return stiffenerCombo_; }
  QPushButton* okButton() const { return ok_; }

  // Applies both grades and fills the dialog from the case; the stiffener box is enabled (and
  // bold) exactly when the user-defined stiffener grade is chosen.
  void load();
  // The plate box is enabled, bold and focused for the user-defined plate grade; otherwise it is
  // disabled and the plate list has the focus.
  void activate();

  // The user chose grade list position `position`.
  void plateGradeChosen(int position);
  void stiffenerGradeChosen(int position);
  // OK: every box read and tested once more, the plate grade applied, closed, recalculated.
  void confirm();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class InformationForEnterLimit;
  MaterialBoxValues boxValues();
  void configureBoxes();
  char separator() const { return session_.decimalSeparator(); }

  void recalculate() { host_.recalculate(); }

  DialogHost host_;
  StiffenerSession& session_;
  platform::Notifier& notifier_;
  std::unique_ptr<InformationForEnterLimit> gmNotifier_;
  QComboBox* plateCombo_ = nullptr;
  QComboBox* stiffenerCombo_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::unique_ptr<platform::ViewPort> view_;
};

// Opens the material dialog, centred on the screen, and runs it modally.
int RunMaterialDialog(const DialogHost& host);

}  // namespace stiffener
