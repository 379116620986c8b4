// The number boxes of the main window: for each box its case field and pattern, its limit with
// its messages, the box that Enter moves to, and the steps of leaving. The two text boxes store
// their text and move on.
#include <optional>
#include <string>
#include <vector>

#include <QLabel>

#include "girder/app/durva/durva_window.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"

namespace durva {

namespace {

using platform::FieldEvent;

// A limit of a box: the value is rejected when `rejects` holds. A few boxes say the same limit
// in other words when they are left.
struct Limit {
  std::function<bool()> rejects;
  std::string message;
  std::string leavingMessage = {};
};

std::function<std::optional<std::string>(FieldEvent)> rejectionOf(std::optional<Limit> limit) {
  if (!limit) return {};
  return [limit = std::move(*limit)](FieldEvent event) -> std::optional<std::string> {
    if (!limit.rejects()) return std::nullopt;
    if (event == FieldEvent::Leaving && !limit.leavingMessage.empty()) return limit.leavingMessage;
    return limit.message;
  };
}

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
  auto to = [](QWidget* box) { return [box] { return box; }; };
  auto stored = [this] { inputNewerThanResults_ = true; };

  struct BoxRow {
    platform::NumericField* box;
    platform::FieldBinding field;
    std::optional<Limit> limit;
    QWidget* next;
    std::function<void(bool)> leaving;
    std::function<void()> afterStore = {};
  };

  // The plate's yield strength follows its thickness band: a thicker plate of the same grade is
  // weaker, and the check must not go on with the strength of the old thickness. The
  // user-defined grade keeps its typed strength.
  auto plateGradeForThickness = [this, &c] {
    if (procedures_.applyPlateGrade) procedures_.applyPlateGrade(session_, c.plateGrade);
  };

  auto atLeast = [](const double& value, double bound, std::string message, std::string leaving = {}) {
    return Limit{[&value, bound] { return value < bound; }, std::move(message), std::move(leaving)};
  };
  auto momentFactor = [](const auto& value, std::string leaving) {
    return Limit{[&value] { return value < 3 || value > 40; }, kMomentFactorLimit, std::move(leaving)};
  };

  const std::vector<BoxRow> rows = {
      {ilkc_, bindDouble(c.lkc, "#0"), atLeast(c.lkc, 50, " 50 <= lkc "), imcf_, recalc},
      {imcf_, bindFloat(c.mfContinuous, "#0.0"), momentFactor(c.mfContinuous, kMomentFactorLeaving), imcs_, recalc},
      {imcs_, bindDouble(c.ms, "#0.0"), momentFactor(c.ms, ""), il1_, recalc},
      {ilks_, bindDouble(c.lks, "#0"), atLeast(c.lks, 50, " 50 <= lks "), imsf_, recalc},
      {imsf_, bindFloat(c.mfSniped, "#0.0"), momentFactor(c.mfSniped, kMomentFactorLeaving), il1_, recalc},
      {il1_, bindDouble(c.l1, "#00"), atLeast(c.l1, 50, " l1 >= 50 "), il2_, recalc},
      {il2_, bindDouble(c.l2, "#00"), atLeast(c.l2, 50, " l2 >= 50 "), ilg_, recalc},
      {ilg_, bindDouble(c.Lg, "#00"), atLeast(c.Lg, 50, " Lg >= 50  ", " Lg >= 50 "), ilt_, recalc},
      {ilt_, bindDouble(c.Lt, "#00"), atLeast(c.Lt, 50, " 50 <= lt "), is1_, ltLeaving},
      {is1_, bindDouble(c.s, "#00"), atLeast(c.s, 10, " 10 <= s1  "), it_, recalc},
      {it_, bindDouble(c.t, "#0.0"), atLeast(c.t, 0.1, " 0.1 <= t "), ing_, recalc, plateGradeForThickness},
      {ing_, bindFloat(c.ng, "#0"), Limit{[&c] { return c.ng < 1.0f; }, " ng >= 1 "}, isigx1_, recalc},
      {isigx1_, bindDouble(c.Sigx1, "##0.0"), std::nullopt, isigx3_, withSketch},
      {isigx3_, bindFloat(c.Sigx3, "##0.0"), std::nullopt, isigy1_, withSketch},
      {isigy1_, bindDouble(c.Sigy, "##0.0"), std::nullopt, itau1_, withSketch},
      {itau1_, bindFloat(c.Tau, "##0.0"), std::nullopt, ip1_, recalc},
      {ip1_, bindDouble(c.psd, "##0.000"), std::nullopt, im1_, withSketch},
      {im1_, bindDouble(c.M1, "##0.0"), std::nullopt, im2_, withSketch},
      {im2_, bindDouble(c.M2, "##0.0"), std::nullopt, iv1_, withSketch},
      {iv1_, bindFloat(c.V1, "##0.0"), std::nullopt, iproj_, withSketch},
  };

  for (const BoxRow& row : rows) {
    platform::NumericFieldSettings settings;
    settings.field = row.field;
    settings.firstRejection = rejectionOf(row.limit);
    settings.next = to(row.next);
    settings.leavingSteps = row.leaving;
    settings.afterStore = row.afterStore;
    settings.stored = stored;
    row.box->configure(context, std::move(settings));
  }

  iproj_->configure([&c](std::string text) { c.project = std::move(text); }, to(iident_));
  // From the identification, Enter goes to the typed values of the shown page when they are
  // chosen, else to the girder spacing.
  iident_->configure([&c](std::string text) { c.ident = std::move(text); },
                     [this, &c]() -> QWidget* {
                       if (c.Sniped == 1 && c.ManualSniped == 1) return ilks_;
                       if (c.Sniped == 0 && c.ManualContinuous == 1) return ilkc_;
                       return il1_;
                     });
}

}  // namespace durva
