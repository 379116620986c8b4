// The choices of the main window besides the boxes (continuous or sniped girder, recommended or
// typed buckling length and moment factors, the effective-width method, z*) and the copy of the
// whole case into the window.
//
// Selecting an option button or a tab from code runs its handler, as the user's selection does,
// when the selection changes: ShowProject and the tab change rely on it.
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "girder/app/durva_window.h"
#include "platform/core/number_format.h"
#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"
#include "programs/common/option_buttons.h"

namespace durva {

using stiffener::common::enableQuietly;
using stiffener::common::onSelected;
using stiffener::common::tabStopOnSelected;

void DurvaWindow::connectOptions() {
  onSelected(optcontyes_, this, [this] { optcontyesClick(); });
  onSelected(optcontno_, this, [this] { optcontnoClick(); });
  onSelected(optsnipedyes_, this, [this] { optsnipedyesClick(); });
  onSelected(optsnipedno_, this, [this] { optsnipednoClick(); });
  onSelected(owidthyes_, this, [this] { owidthyesClick(); });
  onSelected(owidthno_, this, [this] { owidthnoClick(); });
  tabStopOnSelected(optcontyes_, optcontno_);
  tabStopOnSelected(optsnipedyes_, optsnipedno_);
  tabStopOnSelected(owidthyes_, owidthno_);
  connect(sstabcont_, &QTabWidget::currentChanged, this, [this](int) { sstabcontClick(); });
}

void DurvaWindow::optcontyesClick() {
  session_.record.ManualContinuous = 0;
  enableQuietly({ilkc_, imcf_, imcs_}, false);
  recalculate();
}

void DurvaWindow::optcontnoClick() {
  session_.record.ManualContinuous = 1;
  enableQuietly({ilkc_, imcf_, imcs_}, true);
  recalculate();
}

void DurvaWindow::optsnipedyesClick() {
  session_.record.ManualSniped = 0;
  enableQuietly({ilks_, imsf_}, false);
  recalculate();
}

void DurvaWindow::optsnipednoClick() {
  session_.record.ManualSniped = 1;
  enableQuietly({ilks_, imsf_}, true);
  recalculate();
}

void DurvaWindow::selectGirderProfile() {
  if (procedures_.selectGirderProfile) procedures_.selectGirderProfile(session_, session_.record.girderType);
}

// The effective-width method changes the girder's effective section: the profile is applied
// again before the check.
void DurvaWindow::owidthyesClick() {
  session_.record.EffectiveWidthMethod = 0;
  selectGirderProfile();
  recalculate();
}

void DurvaWindow::owidthnoClick() {
  session_.record.EffectiveWidthMethod = 1;
  selectGirderProfile();
  recalculate();
}

void DurvaWindow::zStarClick(std::int16_t optimize) {
  session_.record.ZStarOptimize = optimize;
  recalculate();
}

void DurvaWindow::sstabcontClick() {
  stiffener::common::followEndConditionTab(sstabcont_, session_.record,
                                           {optcontyes_, optcontno_, optsnipedyes_, optsnipedno_},
                                           [this] { recalculate(); });
}

void DurvaWindow::showProject() {
  auto& c = session_.record;
  // The boxes still show the previous case while the tab and options are set; a focus move
  // made meanwhile must not store their old texts into the new case.
  const platform::InputBox::SuppressLeaving quiet;
  platform::ViewPort& v = *view_;

  v.setText("iproj", c.project);
  v.setText("iident", c.ident);

  if (c.Sniped != 0) {
    sstabcont_->setCurrentIndex(1);
    if (c.ManualSniped != 0) {
      optsnipedno_->setChecked(true);
      enableQuietly({ilks_, imsf_}, true);
    } else {
      optsnipedyes_->setChecked(true);
      enableQuietly({ilks_, imsf_}, false);
    }
  }
  if (c.Sniped == 0) {
    sstabcont_->setCurrentIndex(0);
    if (c.ManualContinuous != 0) {
      optcontno_->setChecked(true);
      enableQuietly({ilkc_, imcf_, imcs_}, true);
    } else {
      c.ManualSniped = 0;
      optcontyes_->setChecked(true);
      enableQuietly({ilkc_, imcf_, imcs_}, false);
    }
  }

  const char sep = session_.decimalSeparator();
  auto show = [&v, sep](const char* box, auto value, const char* pattern) {
    v.setText(box, platform::formatPattern(value, pattern, sep));
  };
  show("ilkc", c.lkc, "#00");
  show("imcf", c.mfContinuous, "#0.0");
  show("imcs", c.ms, "#0.0");
  show("ilks", c.lks, "#0");
  show("imsf", c.mfSniped, "#0.0");

  if (c.EffectiveWidthMethod != 0) {
    owidthno_->setChecked(true);
  } else {
    owidthyes_->setChecked(true);
  }

  show("is1", c.s, "#00");
  show("il1", c.l1, "#00");
  show("il2", c.l2, "#00");
  show("ilt", c.Lt, "#00");
  show("ilg", c.Lg, "#00");
  show("ing", c.ng, "#0");
  show("it", c.t, "#0.0");
  show("isigx1", c.Sigx1, "##0.0");
  show("isigx3", c.Sigx3, "##0.0");
  show("isigy1", c.Sigy, "##0.0");
  show("itau1", c.Tau, "##0.0");
  show("ip1", c.psd, "##0.000");
  show("im1", c.M1, "##0.0");
  show("im2", c.M2, "##0.0");
  show("iv1", c.V1, "##0.0");

  v.setVisible("frz", c.Sniped != 1);
}

}  // namespace durva
