// The number boxes of the main window: for each box its case field and pattern, its limit with
// its messages, the box that Enter moves to, and the steps of leaving. The two text boxes store
// their text and move on.
#include <string>
#include <vector>

#include <QLabel>

#include "girder/app/durva_window.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"
#include "programs/common/number_box_table.h"

namespace durva {

namespace {

using stiffener::common::BoxLimit;

constexpr const char* kMomentFactorLimit = " 3 <= moment factor <= 40 ";
constexpr const char* kMomentFactorLeaving = " 3 < moment factor < 40 ";

}  // namespace

void DurvaWindow::configureBoxes() {
  auto& c = session_.record;
  using platform::bindDouble;
  using platform::bindFloat;

  const platform::NumericFieldContext context{ports_.notifier, [this] { return session_.DecimalSeparatorFlag; }};
  // Leaving recalculates in every case, also after a rejected value, which stays in the case.
  auto recalc = [this](bool) { recalculate(); };
  auto withSketch = [this](bool) {
    refreshLoadSketch();
    recalculate();
  };
  auto ltLeaving = [this](bool) {
    recalculate();
    piclt_->hide();
  };
  auto stored = [this] { inputNewerThanResults_ = true; };

  // The plate's yield strength follows its thickness band: a thicker plate of the same grade is
  // weaker, and the check must not go on with the strength of the old thickness. The
  // user-defined grade keeps its typed strength.
  auto plateGradeForThickness = [this, &c] {
    if (procedures_.applyPlateGrade) procedures_.applyPlateGrade(session_, c.plateGrade);
  };

  auto atLeast = [](const double& value, double bound, std::string message, std::string leaving = {}) {
    return BoxLimit{[&value, bound] { return value < bound; }, std::move(message), std::move(leaving)};
  };
  auto momentFactor = [](const auto& value, std::string leaving) {
    return BoxLimit{[&value] { return value < 3 || value > 40; }, kMomentFactorLimit, std::move(leaving)};
  };

  const std::vector<stiffener::common::NumberBoxRow> rows = {
      {ilkc_, bindDouble(c.lkc, "#0"), {atLeast(c.lkc, 50, " 50 <= lkc ")}, imcf_, recalc},
      {imcf_, bindFloat(c.mfContinuous, "#0.0"), {momentFactor(c.mfContinuous, kMomentFactorLeaving)}, imcs_, recalc},
      {imcs_, bindDouble(c.ms, "#0.0"), {momentFactor(c.ms, "")}, il1_, recalc},
      {ilks_, bindDouble(c.lks, "#0"), {atLeast(c.lks, 50, " 50 <= lks ")}, imsf_, recalc},
      {imsf_, bindFloat(c.mfSniped, "#0.0"), {momentFactor(c.mfSniped, kMomentFactorLeaving)}, il1_, recalc},
      {il1_, bindDouble(c.l1, "#00"), {atLeast(c.l1, 50, " l1 >= 50 ")}, il2_, recalc},
      {il2_, bindDouble(c.l2, "#00"), {atLeast(c.l2, 50, " l2 >= 50 ")}, ilg_, recalc},
      {ilg_, bindDouble(c.Lg, "#00"), {atLeast(c.Lg, 50, " Lg >= 50  ", " Lg >= 50 ")}, ilt_, recalc},
      {ilt_, bindDouble(c.Lt, "#00"), {atLeast(c.Lt, 50, " 50 <= lt ")}, is1_, ltLeaving},
      {is1_, bindDouble(c.s, "#00"), {atLeast(c.s, 10, " 10 <= s1  ")}, it_, recalc},
      {it_, bindDouble(c.t, "#0.0"), {atLeast(c.t, 0.1, " 0.1 <= t ")}, ing_, recalc, plateGradeForThickness},
      {ing_, bindFloat(c.ng, "#0"), {BoxLimit{[&c] { return c.ng < 1.0f; }, " ng >= 1 "}}, isigx1_, recalc},
      {isigx1_, bindDouble(c.Sigx1, "##0.0"), {}, isigx3_, withSketch},
      {isigx3_, bindFloat(c.Sigx3, "##0.0"), {}, isigy1_, withSketch},
      {isigy1_, bindDouble(c.Sigy, "##0.0"), {}, itau1_, withSketch},
      {itau1_, bindFloat(c.Tau, "##0.0"), {}, ip1_, recalc},
      {ip1_, bindDouble(c.psd, "##0.000"), {}, im1_, withSketch},
      {im1_, bindDouble(c.M1, "##0.0"), {}, im2_, withSketch},
      {im2_, bindDouble(c.M2, "##0.0"), {}, iv1_, withSketch},
      {iv1_, bindFloat(c.V1, "##0.0"), {}, iproj_, withSketch},
  };

  stiffener::common::ConfigureNumberBoxes(context, rows, stored);
  // From the identification, Enter goes to the typed values of the shown page when they are
  // chosen, else to the girder spacing.
  stiffener::common::ConfigureProjectBoxes(iproj_, iident_, c, ilkc_, ilks_, il1_);
}

}  // namespace durva
