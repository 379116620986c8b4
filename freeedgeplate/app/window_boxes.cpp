// The number boxes of the main window: for each box its case field and pattern, its limit with
// the message, the box that Enter moves to, and the steps of leaving. Leaving recalculates also
// after a rejected value, so the results always belong to the values the boxes show. The two
// text boxes store their text and move on; the grade list's Enter moves to E.
#include <QComboBox>

#include <string>
#include <vector>

#include "freeedgeplate/app/fenra2_window.h"
#include "plate/window/plate_fields.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"

namespace fenra2 {

void Fenra2Window::configureBoxes() {
  auto& c = session_.record;
  const platform::NumericFieldContext context{ports_.notifier, [this] { return session_.DecimalSeparatorFlag; }};
  auto recalc = [this](bool) { recalculate(); };
  auto stored = [this] { inputNewerThanResults_ = true; };

  // E is checked as the box shows it after the rewrite, at three significant digits: 1004 shows
  // as 1.00E+3 and passes, 999 shows as 9.99E+2 and does not.
  auto modulusShownBelow = [this] { return plate::ShownValueBelow(*ie_, 1000, session_.DecimalSeparatorFlag); };

  // The plate's yield strength follows its thickness band, shown as a plain whole number.
  auto gradeForThickness = [this] {
    applyGradeForThickness();
    showFyPlain();
  };

  const std::vector<plate::NumberBoxRow> rows = {
      {ib_, platform::bindFloat(c.s, "#00"), {{[&c] { return !(c.s >= 50); }, " 50 <= b "}}, it_, recalc},
      {it_, platform::bindFloat(c.t, "#0.0"), {{[&c] { return !(c.t >= 0.1f); }, " 0.1 <= t "}}, isigx1_,
       [this, gradeForThickness](bool) {
         gradeForThickness();
         recalculate();
       },
       gradeForThickness},
      {ifyk_, plate::bindInt16(c.fy, "#00"), {{[&c] { return !(c.fy >= 50 && c.fy <= 2000); }, " 50 <= fyk <= 2000 "}},
       ie_, recalc},
      {igm_, platform::bindFloat(c.gm, "#0.00"),
       {{[&c] { return !(c.gm >= 0.5f && c.gm <= 2.5f); }, " 0.5 < gm < 2.5 "}}, ib_, recalc},
      {ie_, plate::bindInt32(c.E, "0.00E+0"), {{modulusShownBelow, " 1000 <= E-modulus "}}, igm_, recalc},
      {isigx1_, platform::bindFloat(c.Sigx, "##0.0"),
       {{[&c] { return !(c.Sigx <= 0); }, " Sigx < 0  (compression stress) "}}, iproj_, recalc},
  };

  plate::ConfigureNumberBoxes(context, rows, stored);
  configureTextBoxes(c.project, c.ident);
  // Only a grade the user picks runs the grade step; filling the list from code does not.
  connect(gradeList_, &QComboBox::activated, this, [this](int index) { cbofykClick(index); });
}

void Fenra2Window::setFocusOrder() {
  // Tab follows the Enter chain.
  QWidget* chain[] = {iproj_, iident_, gradeList_, ifyk_, ie_, igm_, ib_, it_, isigx1_};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);
}

}  // namespace fenra2
