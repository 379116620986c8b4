// The boxes of the main window: for each number box its case field and pattern, its limits with
// their messages, the box that Enter moves to, and the steps of leaving. The two text boxes
// store their text and move on.
#include <QComboBox>

#include <string>
#include <vector>

#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "plate/app/fenra1_window.h"
#include "plate/window/plate_fields.h"
#include "platform/qt/text_field.h"

namespace fenra1 {

void Fenra1Window::configureBoxes() {
  plate::PlateCase& c = session_.record;
  using platform::bindDouble;
  using platform::bindFloat;
  using plate::Limit;

  const platform::NumericFieldContext context{ports_.notifier, [this] { return session_.DecimalSeparatorFlag; }};
  auto recalc = [this](bool) { recalculate(); };
  auto recalcUnlessRejected = [this](bool rejected) {
    if (!rejected) recalculate();
  };
  auto withLoadSketch = [this](bool) {
    recalculate();
    refreshLoadSketch();
  };
  // fy follows the thickness band of the plate's grade (the user-defined grade keeps its fy). A
  // grade number below the list was said when the file was read and counts as the user's own
  // grade: nothing to apply, nothing to say again at every thickness.
  auto gradeForThickness = [this, &c] {
    if (c.grade >= 0) procedures_.applyPlateGrade(session_, c.grade);
    view_->setText("ify", std::to_string(c.fy));
  };
  auto thicknessLeaving = [this, gradeForThickness](bool) {
    gradeForThickness();
    recalculate();
  };
  auto stored = [this] { inputNewerThanResults_ = true; };

  const std::vector<plate::NumberBoxRow> rows = {
      {ify_, plate::bindInt16(c.fy, "#00"), {{[&c] { return c.fy < 50 || c.fy > 2000; }, " 50 <= fy <= 2000 "}}, ie_,
       recalc},
      {ie_, plate::bindInt32(c.E, "0.00E+0"),
       {{[this] { return plate::ShownValueBelow(*ie_, 1000, session_.DecimalSeparatorFlag); }, " 1000 <= E-modulus "}},
       igm_, recalcUnlessRejected},
      {igm_, bindFloat(c.gm, "#0.00"), {{[&c] { return c.gm < 0.5f || c.gm > 2.5f; }, " 0.5 < gm < 2.5 "}}, ia_, recalc},
      {ia_, bindFloat(c.l, "#00"), {{[&c] { return c.l < 50; }, " 50 <= a "}, {[&c] { return c.l < c.s; }, " a >= b "}},
       ib_, recalc},
      {ib_, bindFloat(c.s, "#00"), {{[&c] { return c.s < 50; }, " 50 <= b "}}, it_, recalc},
      {it_, bindFloat(c.t, "#0.0"), {{[&c] { return c.t < 0.1f; }, " 0.1 <= t "}}, isigx1_, thicknessLeaving,
       gradeForThickness},
      {isigx1_, bindDouble(c.Sigx1, "##0.0"), {}, isigx2_, withLoadSketch},
      {isigx2_, bindFloat(c.Sigx2, "##0.0"), {}, isigy1_, withLoadSketch},
      {isigy1_, bindDouble(c.Sigy1, "##0.0"), {}, isigy3_, withLoadSketch},
      {isigy3_, bindFloat(c.Sigy3, "##0.0"), {}, itau_, withLoadSketch},
      {itau_, bindFloat(c.Tau, "##0.0"), {}, ip_, recalc},
      {ip_, bindFloat(c.p, "##0.000"), {{[&c] { return c.p < 0; }, " 0 <= p "}}, iproj_, recalc},
  };

  plate::ConfigureNumberBoxes(context, rows, stored);
  configureTextBoxes(c.project, c.ident);
}

void Fenra1Window::setFocusOrder() {
  QWidget* order[] = {iproj_, iident_, gradeList_, ify_, ie_, igm_, ia_, ib_, it_,
                      isigx1_, isigx2_, isigy1_, isigy3_, itau_, ip_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

}  // namespace fenra1
