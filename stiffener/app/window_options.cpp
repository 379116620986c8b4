// The choices of the main window besides the boxes (end condition tab, recommended or typed
// values, moment-only check) and the copy of the whole case into the window.
//
// Selecting an option button or a tab from code runs its handler, as the user's selection does,
// when the selection changes: ShowProject and the tab change rely on it.
#include <QRadioButton>
#include <QTabWidget>

#include "platform/core/number_format.h"
#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "programs/common/option_buttons.h"
#include "stiffener/app/tavro_window.h"
#include "platform/qt/text_field.h"

namespace tavro {

using stiffener::common::enableQuietly;
using stiffener::common::onSelected;
using stiffener::common::tabStopOnSelected;

void TavroWindow::connectOptions() {
  onSelected(optcontyes_, this, [this] { optcontyesClick(); });
  onSelected(optcontno_, this, [this] { optcontnoClick(); });
  onSelected(optsnipedyes_, this, [this] { optsnipedyesClick(); });
  onSelected(optsnipedno_, this, [this] { optsnipednoClick(); });
  onSelected(opplastyes_, this, [this] { opplastyesClick(); });
  onSelected(opplastno_, this, [this] { opplastnoClick(); });
  tabStopOnSelected(optcontyes_, optcontno_);
  tabStopOnSelected(optsnipedyes_, optsnipedno_);
  tabStopOnSelected(opplastyes_, opplastno_);
  connect(sstabcont_, &QTabWidget::currentChanged, this, [this](int) { sstabcontClick(); });
}

void TavroWindow::optcontyesClick() {
  session_.record.ManualContinuous = 0;
  enableQuietly({ilkc_, imcf_, imcs_}, false);
  recalculate();
}

void TavroWindow::optcontnoClick() {
  session_.record.ManualContinuous = 1;
  enableQuietly({ilkc_, imcf_, imcs_}, true);
  recalculate();
}

void TavroWindow::optsnipedyesClick() {
  session_.record.ManualSniped = 0;
  enableQuietly({ilks_, imsf_}, false);
  recalculate();
}

void TavroWindow::optsnipednoClick() {
  session_.record.ManualSniped = 1;
  enableQuietly({ilks_, imsf_}, true);
  recalculate();
}

void TavroWindow::opplastyesClick() {
  session_.record.OnlyMomentCheck = 0;
  recalculate();
}

void TavroWindow::opplastnoClick() {
  session_.record.OnlyMomentCheck = 1;
  recalculate();
}

void TavroWindow::sstabcontClick() {
  stiffener::common::followEndConditionTab(sstabcont_, session_.record,
                                           {optcontyes_, optcontno_, optsnipedyes_, optsnipedno_},
                                           [this] { recalculate(); });
}

void TavroWindow::showBatchEntry() {
  struct Showing {
    bool& flag;
    ~Showing() { flag = false; }
  } showing{showingBatchEntry_};
  showingBatchEntry_ = true;
  showProject();
}

void TavroWindow::showProject() {
  auto& c = session_.record;
  // The boxes still show the previous case while the tab and options are set; a focus move
  // made meanwhile must not store their old texts into the new case.
  const platform::InputBox::SuppressLeaving quiet;
  platform::ViewPort& v = *view_;

  v.setText("iproj", c.project);
  v.setText("iident", c.ident);

  if (c.Sniped == 0) {
    sstabcont_->setCurrentIndex(0);
    if (c.ManualContinuous == 0) {
      c.ManualSniped = 0;
      optcontyes_->setChecked(true);
      enableQuietly({ilkc_, imcf_, imcs_}, false);
    } else {
      optcontno_->setChecked(true);
      enableQuietly({ilkc_, imcf_, imcs_}, true);
    }
  }
  if (c.Sniped != 0) {
    sstabcont_->setCurrentIndex(1);
    if (c.ManualSniped == 0) {
      optsnipedyes_->setChecked(true);
      enableQuietly({ilks_, imsf_}, false);
    } else {
      optsnipedno_->setChecked(true);
      enableQuietly({ilks_, imsf_}, true);
    }
  }
  if (c.OnlyMomentCheck == 0) {
    opplastyes_->setChecked(true);
  } else {
    opplastno_->setChecked(true);
  }

  const char sep = session_.decimalSeparator();
  auto show = [&v, sep](const char* box, auto value, const char* pattern) {
    v.setText(box, platform::formatPattern(value, pattern, sep));
  };
  show("is1", c.s1, "#00");
  show("is2", c.s2, "#00");
  show("ilt", c.lt, "#00");
  show("ilg", c.Lg, "#00");
  show("ilks", c.lks, "#0");
  show("ilkc", c.lkc, "#00");
  show("imcs", c.ms, "#0.0");
  show("imsf", c.mfSniped, "#0.0");
  show("imcf", c.mfContinuous, "#0.0");
  show("it", c.t, "#0.0");
  show("il", c.l, "#00");
  show("ilv1", c.lv1, "#00");
  show("ilv2", c.lv2, "#00");
  show("isigx1", c.Sigx1, "##0.0");
  show("isigx2", c.Sigx2, "##0.0");
  show("isigy1", c.Sigy1, "##0.0");
  show("isigy3", c.Sigy3, "##0.0");
  show("itau1", c.Tau, "##0.0");
  show("ip1", c.psd, "##0.000");

  v.setVisible("frz", c.Sniped != 1);
  refreshLoadSketch();
  refreshPlanSketch();
}

}  // namespace tavro
