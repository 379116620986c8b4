// The number boxes of the main window: for each box its case field and pattern, its limits with
// their messages, the box that Enter moves to, and the steps of leaving. The two text boxes
// store their text and move on.
#include <string>
#include <vector>

#include "platform/core/number_format.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"
#include "programs/common/number_box_table.h"
#include "stiffener/app/tavro_window.h"

namespace tavro {

namespace {

const char* const kMomentFactorLimit = " 3 <= moment factor <= 40 ";

}  // namespace

void TavroWindow::configureBoxes() {
  auto& c = session_.record;
  using platform::bindDouble;
  using platform::bindFloat;

  const platform::NumericFieldContext context{ports_.notifier, [this] { return session_.DecimalSeparatorFlag; }};
  auto recalc = [this](bool) { recalculate(); };
  auto recalcUnlessRejected = [this](bool rejected) {
    if (!rejected) recalculate();
  };
  auto withPlanSketch = [this](bool) {
    refreshPlanSketch();
    recalculate();
  };
  auto withLoadSketch = [this](bool) {
    refreshLoadSketch();
    recalculate();
  };
  auto stored = [this] { inputNewerThanResults_ = true; };
  auto sep = [this] { return session_.decimalSeparator(); };

  // The span also sets the lateral-torsional buckling length on an accepted Enter and leaving,
  // and keeps the secondary-stiffener distances within it.
  auto spanSetsLt = [this, &c, sep] {
    c.lt = c.l;
    view_->setText("ilt", platform::formatPattern(c.lt, "#00", sep()));
  };
  auto spanLeaving = [this, &c, sep, spanSetsLt](bool rejected) {
    if (c.lv1 > c.l) {
      c.lv1 = c.l;
      view_->setText("ilv1", platform::formatPattern(c.lv1, "#00", sep()));
    }
    if (c.lv2 > c.l) {
      c.lv2 = c.l;
      view_->setText("ilv2", platform::formatPattern(c.lv2, "#00", sep()));
    }
    if (!rejected) spanSetsLt();
    refreshPlanSketch();
    recalculate();
  };
  auto spacingSum = [&c] { c.s1s2 = c.s1 + c.s2; };
  // The plate's yield strength follows its thickness band. A grade number below the list was
  // reported when it was read and counts as the user's own grade: nothing to apply, nothing to
  // say again at every thickness.
  auto plateGradeForThickness = [this, &c] {
    if (procedures_.applyPlateGrade && c.plateGrade >= 0) procedures_.applyPlateGrade(session_, c.plateGrade);
  };

  const std::vector<stiffener::common::NumberBoxRow> rows = {
      {ilkc_, bindDouble(c.lkc, "#0"), {{[&c] { return c.lkc < 50; }, " 50 <= lkc "}}, imcf_, recalc},
      {imcf_, bindFloat(c.mfContinuous, "#0.0"),
       {{[&c] { return c.mfContinuous < 3 || c.mfContinuous > 40; }, kMomentFactorLimit}}, imcs_, recalc},
      {imcs_, bindDouble(c.ms, "#0.0"), {{[&c] { return c.ms < 3 || c.ms > 40; }, kMomentFactorLimit}}, il_, recalc},
      {ilks_, bindDouble(c.lks, "#0"), {{[&c] { return c.lks < 50; }, " 50 <= lks "}}, imsf_, recalc},
      {imsf_, bindFloat(c.mfSniped, "#0.0"),
       {{[&c] { return c.mfSniped < 3 || c.mfSniped > 40; }, kMomentFactorLimit}}, il_, recalc},
      {il_, bindDouble(c.l, "#00"),
       {{[&c] { return c.l < 50; }, " l >= 50 "},
        {[&c] { return c.l < c.s1; }, " l >= s1 "},
        {[&c] { return c.l < c.s2; }, " l >= s2 "}},
       ilg_, spanLeaving, {}, spanSetsLt},
      {ilg_, bindFloat(c.Lg, "#00"),
       {{[&c] { return c.Lg < 50; }, " Lg >= 50  ", " Lg >= 50 "},
        {[&c] { return c.Lg < c.s1s2; }, " Lg >= s1 + s2 "}},
       it_, recalc},
      {it_, bindDouble(c.t, "#0.0"), {{[&c] { return c.t < 0.1; }, " 0.1 <= t "}}, is1_, recalc,
       plateGradeForThickness},
      {is1_, bindDouble(c.s1, "#00"),
       {{[&c] { return c.s1 < 10; }, " 10 <= s1  "}, {[&c] { return c.s1 > c.l; }, " s1 <= l  "}}, is2_, recalc,
       spacingSum},
      {is2_, bindDouble(c.s2, "#00"),
       {{[&c] { return c.s2 < 10; }, " 10 <= s2  "}, {[&c] { return c.s2 > c.l; }, " s2 <= l  "}}, ilv1_, recalc,
       spacingSum},
      {ilv1_, bindDouble(c.lv1, "#00"),
       {{[&c] { return c.lv1 < c.s1 || c.lv1 > c.l; }, " s1 <= lv1 <= l  "}}, ilv2_, recalcUnlessRejected},
      {ilv2_, bindDouble(c.lv2, "#00"),
       {{[&c] { return c.lv2 < c.s2 || c.lv2 > c.l; }, " s2 <= lv2 <= l  "}}, ilt_, recalcUnlessRejected},
      {ilt_, bindDouble(c.lt, "#00"), {{[&c] { return c.lt < 50; }, " 50 <= lt "}}, isigx1_, withPlanSketch},
      {isigx1_, bindDouble(c.Sigx1, "##0.0"), {}, isigx2_, withLoadSketch},
      {isigx2_, bindFloat(c.Sigx2, "##0.0"), {}, isigy1_, withLoadSketch},
      {isigy1_, bindDouble(c.Sigy1, "##0.0"), {}, isigy3_, withLoadSketch},
      {isigy3_, bindFloat(c.Sigy3, "##0.0"), {}, itau1_, withLoadSketch},
      {itau1_, bindFloat(c.Tau, "##0.0"), {}, ip1_, recalc},
      {ip1_, bindDouble(c.psd, "##0.000"), {}, iproj_, withLoadSketch},
  };

  stiffener::common::ConfigureNumberBoxes(context, rows, stored);
  // From the identification, Enter goes to the typed values of the shown page when they are
  // chosen, else to the span.
  stiffener::common::ConfigureProjectBoxes(iproj_, iident_, c, ilkc_, ilks_, il_);
}

}  // namespace tavro
