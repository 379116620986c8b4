// The output frame of the main window: the results of the girder check by columns, the z*
// buttons, the error line of a failed run and the explanations. The engine writes the value
// labels by their names.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "girder/app/durva_window.h"
#include "programs/common/result_columns.h"
#include "programs/common/z_star_frame.h"

namespace durva {

namespace {

constexpr stiffener::ResultColumnStyle kColumns{1, 2, 0, stiffener::ResultHeadings::WrappedWithPlainNotes,
                                                stiffener::ResultValueLabel};

QWidget* resultColumn(std::initializer_list<stiffener::ResultRow> rows, QWidget* parent) {
  return stiffener::ResultColumn(rows, kColumns, parent);
}

}  // namespace

void DurvaWindow::buildOutputFrame() {
  fr4_ = new QGroupBox("Output", central_);
  fr4_->setObjectName("fr4");
  stiffener::UseResultFont(fr4_);
  auto* row = new QHBoxLayout(fr4_);
  // Tight spacing leaves the room to the values: a girder's resistances and moments can have six
  // digits and a sign.
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  // The first three columns hold four rows each: the error line of a failed run takes the room
  // below them, wide enough for a message that names the failure with its values.
  auto* shortColumns = new QHBoxLayout;
  shortColumns->setSpacing(2);
  shortColumns->addWidget(resultColumn({{"le =", "le", "mm"},
                                        {"Sigxs =", "ostsigxs", "MPa"},
                                        {"p0 =", "op0", "MPa"},
                                        {"z* =", "oz", "mm"}},
                                       fr4_));
  shortColumns->addWidget(stiffener::ResultRuling(fr4_));
  shortColumns->addWidget(resultColumn({{"NSd =", "onsd", "kN"},
                                        {"NRd =", "onrd", "kN"},
                                        {"NkgRd =", "onksrd", "kN"},
                                        {"NkpRd =", "onkprd", "kN"}},
                                       fr4_));
  shortColumns->addWidget(stiffener::ResultRuling(fr4_));
  shortColumns->addWidget(resultColumn({{"M1gRd =", "om1grd", "kNm"},
                                        {"M1pRd =", "om1prd", "kNm"},
                                        {"M2gRd =", "om2grd", "kNm"},
                                        {"M2pRd =", "om2prd", "kNm"}},
                                       fr4_));
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  left->addLayout(shortColumns);
  left->addWidget(stiffener::CalculationErrorLabel("calcerror", fr4_));
  left->addStretch(1);
  row->addLayout(left);
  row->addWidget(stiffener::ResultRuling(fr4_));
  row->addWidget(resultColumn({{"Support:"},
                               {"M1gSd =", "om1gsd", "kNm"},
                               {"M1pSd =", "om1psd", "kNm"},
                               {"Field:"},
                               {"M2gSd =", "om2gsd", "kNm"},
                               {"M2pSd =", "om2psd", "kNm"}},
                              fr4_));
  row->addWidget(stiffener::ResultRuling(fr4_));
  row->addWidget(resultColumn({{"Usage factor"},
                               {"UF1g =", "ouf1g"},
                               {"UF1p =", "ouf1p"},
                               {"UF2g =", "ouf2g"},
                               {"UF2p =", "ouf2p"}},
                              fr4_));
  row->addWidget(stiffener::ResultRuling(fr4_));
  auto* shear = new QVBoxLayout;
  shear->addWidget(resultColumn({{"Shear:"},
                                 {"(NS3472, ch 12.2.5/12.4.4)"},
                                 {"VRd =", "ovrd"},
                                 {"V1Sd =", "ovsd", "", " Based on psd and V1 "},
                                 {"UF1v =", "ouf1v"}},
                                fr4_));
  auto* shearnote = new QLabel(fr4_);
  shearnote->setObjectName("shearnote");
  stiffener::KeepMessageInPlace(shearnote);
  shear->addWidget(shearnote);
  shear->addStretch(1);  // the note right below UF1v, however many lines it takes
  row->addLayout(shear);

  auto* side = new QVBoxLayout;
  const stiffener::common::ZStarFrame z = stiffener::common::BuildZStarFrame(fr4_);
  frz_ = z.frame;
  Command3_ = z.zero;
  Command4_ = z.optimize;
  side->addWidget(frz_);
  side->addStretch(1);
  row->addLayout(side);
  row->addWidget(stiffener::ExplanationsBox("Frame2", "Text2", "1 = Support\n2 = Field \ng = girder\np = plate \nv = shear", fr4_));

  connect(Command3_, &QPushButton::clicked, this, [this] { zStarClick(0); });
  connect(Command4_, &QPushButton::clicked, this, [this] { zStarClick(1); });
}

}  // namespace durva
