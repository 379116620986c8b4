// The two output frames of the main window. Both lie in one place; each run of the check shows
// one of them: fr4 with the buckling check of stiffener and plate, fr5 with the moment-only
// check. The engine writes the value labels by their names.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "programs/common/result_columns.h"
#include "programs/common/z_star_frame.h"
#include "stiffener/app/tavro_window.h"

namespace tavro {

namespace {

using stiffener::CalculationErrorLabel;
using stiffener::ExplanationsBox;
using stiffener::ResultColumn;
using stiffener::ResultColumnStyle;
using stiffener::ResultHeadings;
using stiffener::ResultRow;
using stiffener::ResultRuling;

constexpr ResultColumnStyle kColumns{2, 3, 2, ResultHeadings::Bold, stiffener::ResultValueLabel};

QWidget* resultColumn(std::initializer_list<ResultRow> rows, QWidget* parent) {
  return ResultColumn(rows, kColumns, parent);
}

}  // namespace

void TavroWindow::buildOutputFrames() {
  fr4_ = new QGroupBox("Output", central_);
  fr4_->setObjectName("fr4");
  stiffener::UseResultFont(fr4_);
  auto* row4 = new QHBoxLayout(fr4_);
  row4->setContentsMargins(6, 4, 6, 4);
  row4->setSpacing(4);
  row4->addWidget(resultColumn({{"se =", "se", "mm"},
                                {"z* =", "oz", "mm"},
                                {"p0 =", "op0", "MPa"},
                                {"Sigxs =", "ostsigxs", "MPa"},
                                {"Sigys =", "ostsigys", "MPa"}},
                               fr4_));
  row4->addWidget(ResultRuling(fr4_));
  row4->addWidget(resultColumn({{"NSd =", "onsd", "kN"},
                                {"NksRd =", "onksrd", "kN"},
                                {"NkpRd =", "onkprd", "kN"},
                                {"NRd =", "onrd", "kN"}},
                               fr4_));
  row4->addWidget(ResultRuling(fr4_));
  row4->addWidget(resultColumn({{"MsRd =", "omsrd", "kNm"},
                                {"MpRd =", "omprd", "kNm"},
                                {"M1sSd =", "om1sd", "kNm"},
                                {"M1pSd =", "om1pd", "kNm"},
                                {"M2sSd =", "om2sd", "kNm"},
                                {"M2pSd =", "om2pd", "kNm"}},
                               fr4_));
  row4->addWidget(ResultRuling(fr4_));
  row4->addWidget(resultColumn({{"Stiffener"},
                                {"Usage Factor"},
                                {"Support:"},
                                {"UF1s =", "ouf1s"},
                                {"UF1p =", "ouf1p"},
                                {"Field:"},
                                {"UF2s =", "ouf2s"},
                                {"UF2p =", "ouf2p"}},
                               fr4_));
  row4->addWidget(ResultRuling(fr4_));
  row4->addWidget(resultColumn({{"Lateral "}, {"Pl:", "opl"}, {"prd =", "oprd", "MPa"}, {"UF =", "oufpl"}},
                               fr4_));
  auto* side4 = new QVBoxLayout;
  const stiffener::common::ZStarFrame z = stiffener::common::BuildZStarFrame(fr4_);
  frz_ = z.frame;
  Command3_ = z.zero;
  Command4_ = z.optimize;
  side4->addWidget(frz_);
  side4->addWidget(CalculationErrorLabel("Error_04", fr4_));
  side4->addStretch(1);
  row4->addLayout(side4);
  row4->addWidget(ExplanationsBox("Frame2", nullptr, "1 = Support\n2 = Field\ns = stiffener\np = plate", fr4_));

  fr5_ = new QGroupBox("Output", central_);
  fr5_->setObjectName("fr5");
  stiffener::UseResultFont(fr5_);
  auto* row5 = new QHBoxLayout(fr5_);
  row5->setContentsMargins(6, 4, 6, 4);
  row5->setSpacing(4);
  row5->addWidget(resultColumn({{"se =", "ose2", "mm"},
                                {"p0 =", "op02", "MPa"},
                                {"Sigxs =", "osigxs2", "MPa"},
                                {"Sigys =", "osigys2", "MPa"}},
                               fr5_));
  row5->addWidget(ResultRuling(fr5_));
  row5->addWidget(resultColumn({{"MplRd =", "omplrd", "kNm", "(Plastic moment capacity)"},
                                {"M1Sd =", "om1sd2", "kNm"},
                                {"M2Sd =", "om2sd2", "kNm"}},
                               fr5_));
  row5->addWidget(ResultRuling(fr5_));
  row5->addWidget(resultColumn({{"Stiffener"},
                                {"Usage Factor"},
                                {"Support:"},
                                {"UF1 =", "ouf1"},
                                {"Field:"},
                                {"UF2 =", "ouf2"}},
                               fr5_));
  row5->addWidget(ResultRuling(fr5_));
  row5->addWidget(resultColumn({{"Lateral "}, {"Control"}, {"Pl", "opl2"}, {"prd =", "oprd2", "MPa"}, {"UF =", "oufpl2"}},
                               fr5_));
  row5->addWidget(CalculationErrorLabel("ERROR_05", fr5_));
  row5->addWidget(ExplanationsBox("Frame1", nullptr, "1 = Support\n2 = Field", fr5_));
  fr5_->hide();

  connect(Command3_, &QPushButton::clicked, this, [this] {
    session_.record.ZStarOptimize = 0;
    recalculate();
  });
  connect(Command4_, &QPushButton::clicked, this, [this] {
    session_.record.ZStarOptimize = 1;
    recalculate();
  });
}

}  // namespace tavro
