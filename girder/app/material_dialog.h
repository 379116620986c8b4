#pragma once
// The material dialog `mat`: the plate and girder steel grades, their yield strengths (typed for
// the user-defined grade, the last list entry), Young's modulus and the material factor. A grade
// choice and leaving a yield-strength box store and recalculate at once; E and gm take effect at
// the next recalculation, at the latest OK's. There is no cancel: the close box keeps what was
// stored.

#include <memory>

#include <QDialog>

#include "girder/engine/girder_session.h"
#include "platform/core/ports/view_port.h"
#include "programs/common/material_form.h"

class QComboBox;
class QPushButton;

namespace platform {
class NumericField;
}

namespace durva {

class DurvaWindow;

class MaterialDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MaterialDialog(DurvaWindow& window);
  ~MaterialDialog() override;

  platform::ViewPort& view() { return *view_; }
  platform::NumericField* box(const char* name) const;
  QComboBox* plateGrades() const { return cbofyp_; }
  QComboBox* girderGrades() const { return cbofys_; }
  QPushButton* okButton() const { return ok_; }

  // Opening: both grades applied afresh, the lists and boxes filled from the case, then each
  // list's choice step run for the grade it shows (so the check runs twice).
  void load();
  // The plate box is enabled, bold and focused for the user-defined plate grade; otherwise it is
  // disabled and the plate list has the focus.
  void activate();

  // The user chose grade list position `position`.
  void plateGradeChosen(int position);
  void girderGradeChosen(int position);
  // OK: every box read and tested once more, the plate grade's band read again when no yield
  // strength and no modulus was rejected, closed, recalculated.
  void confirm();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  stiffener::MaterialBoxValues boxValues();
  void configureBoxes();
  char separator() const { return session_.decimalSeparator(); }
  void recalculate();

  DurvaWindow& window_;
  girder::GirderSession& session_;
  QComboBox* cbofyp_ = nullptr;
  QComboBox* cbofys_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::unique_ptr<platform::ViewPort> view_;
};

// Opens the material dialog, centred on the main window, and runs it modally.
int RunMaterialDialog(DurvaWindow& window);

}  // namespace durva
