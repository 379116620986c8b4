// The input side of the main window: the general inputs with the effective-width options and
// the continuous/sniped tab, the geometry, stress and local-force frames beside the girder layout
// and load sketch, and the hidden probe box.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "girder/app/definition_picture.h"
#include "girder/app/durva_window.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/tab_order.h"
#include "platform/qt/text_field.h"
#include "platform/qt/widget_building.h"
#include "programs/common/input_panels.h"
#include "programs/common/result_columns.h"

namespace durva {

namespace {

using platform::widgets::caption;
using platform::widgets::named;
using platform::widgets::numberBox;
using platform::widgets::plainFrame;
using platform::widgets::tight;
using stiffener::common::AskWithOptions;
using stiffener::common::BoxRowSpec;
using stiffener::common::DesignationLabel;
using stiffener::common::FramePanel;

// "caption" "lk =" [box] "unit" on one row of a grid; a long caption takes two lines rather than
// hiding its end.
void boxRow(QGridLayout* grid, int row, const QString& rowCaption, const QString& boxCaption, QWidget* box,
            QWidget* parent, const QString& after = {}) {
  platform::widgets::boxRow(grid, row, rowCaption, boxCaption, box, parent, after,
                            platform::widgets::RowCaption::Wrapped);
}

// The heights the geometry and stress frames keep whatever the window's size (3105 and 2175
// twips at 15 twips a pixel).
constexpr int kGeometryFrameHeight = 207;
constexpr int kStressFrameHeight = 145;

}  // namespace

// One page of the end-condition tab: the choice between the recommended and typed buckling
// length and moment factors, the typed values' boxes and the recommended values.
struct TabPageSpec {
  const char* choiceFrame;
  const char* question;
  const char* yesName;
  const char* noName;
  const char* valuesFrame;
  std::vector<BoxRowSpec> rows;
  const char* recommendedLength;  // the caption before the recommended length
  bool showsRecommendedLength;    // the label olk follows that caption
  const char* recommendedFactors;
};

namespace {
const TabPageSpec kContinuousPage{
    "Frame3", "Use recommended values for momentfactors and buckling length:", "optcontyes", "optcontno", "fr1c",
    {{"ilkc", "Buckling length: ", "lk =", "mm ="},
     {"imcf", "Moment factor - Field: ", "mf =", ""},
     {"imcs", "Support: ", "ms =", ""}},
    "Recommended values:  lk = ", true, "mf = 24  ms =12"};

const TabPageSpec kSnipedPage{
    "Frame4", "Use recommended values for momentfactor and buckling length:", "optsnipedyes", "optsnipedno", "fr1s",
    {{"ilks", "Buckling length: ", "lk =", "mm ="}, {"imsf", "Moment factor - Field moment: ", "mf =", ""}},
    "Recommended values:  lk = 0.8*l", false, "mf = 8"};
}  // namespace

void DurvaWindow::buildWindow() {
  central_ = new QWidget(this);
  setCentralWidget(central_);
  // The frames have fixed fractions of the window: a compact font keeps every caption and value
  // whole at the start size.
  QFont compact = central_->font();
  compact.setPointSize(8);
  central_->setFont(compact);

  buildOutputFrame();

  inptest_ = named(new QLineEdit(central_), "inptest");
  inptest_->hide();

  fr2_ = named(new QGroupBox("Geometry && Stresses/Local forces", central_), "fr2");
  pic2_ = FramePanel(fr2_, "pic2", this);
  buildGeometryAndLoads();

  fr1_ = named(new QGroupBox("General Input", central_), "fr1");
  pic1_ = FramePanel(fr1_, "pic1", this);
  stiffener::common::PanelColumn(pic1_)->addWidget(buildGeneralInput());

  buildHiddenPictures();
}

QWidget* DurvaWindow::buildGeneralInput() {
  const stiffener::common::GeneralInput general = stiffener::common::StartGeneralInput(pic1_);
  QWidget* panel = general.panel;
  QVBoxLayout* column = general.column;
  iproj_ = general.project;
  iident_ = general.ident;

  auto* fr1p = named(new QGroupBox("Effective width of plate (ref ch 6.6.5.4 in NORSOK)", panel), "fr1p");
  fr1p->setToolTip("Ref ch 6.6.5.4 in NORSOK N - 004");
  const auto width = AskWithOptions(fr1p, "Stiffened plate effective against Sigy-stress:", 2,
                                    {"owidthyes", "Yes (Method 1)"}, {"owidthno", "No (Method 2)"});
  owidthyes_ = width.yes;
  owidthno_ = width.no;
  column->addWidget(fr1p);

  sstabcont_ = stiffener::common::EndConditionTab(panel);
  TabPage continuous = buildTabPage(kContinuousPage);
  optcontyes_ = continuous.yes;
  optcontno_ = continuous.no;
  ilkc_ = continuous.boxes[0];
  imcf_ = continuous.boxes[1];
  imcs_ = continuous.boxes[2];
  TabPage sniped = buildTabPage(kSnipedPage);
  optsnipedyes_ = sniped.yes;
  optsnipedno_ = sniped.no;
  ilks_ = sniped.boxes[0];
  imsf_ = sniped.boxes[1];
  sstabcont_->addTab(continuous.page, "Continuous girder");
  sstabcont_->addTab(sniped.page, "Sniped girder");
  // The sniped page is the one shown until the case is first shown.
  {
    const QSignalBlocker quiet(sstabcont_);
    sstabcont_->setCurrentIndex(1);
  }
  column->addWidget(sstabcont_, 1);

  auto* profiles = new QGridLayout;
  profiles->addWidget(caption("Girder profile:", panel), 0, 0);
  profiles->addWidget(DesignationLabel("girderprof", panel), 0, 1);
  profiles->addWidget(caption("Stiffener profile:", panel), 1, 0);
  profiles->addWidget(DesignationLabel("stiffenerprof", panel), 1, 1);
  profiles->setColumnStretch(1, 1);
  column->addLayout(profiles);
  return panel;
}

DurvaWindow::TabPage DurvaWindow::buildTabPage(const TabPageSpec& spec) {
  TabPage built;
  built.page = new QWidget;
  auto* column = tight(new QVBoxLayout(built.page));

  auto* choiceFrame = plainFrame(spec.choiceFrame, built.page);
  const auto asked = AskWithOptions(choiceFrame, spec.question, 2, {spec.yesName, "Yes"}, {spec.noName, "No"});
  built.yes = asked.yes;
  built.no = asked.no;
  column->addWidget(choiceFrame);

  auto* valuesFrame = plainFrame(spec.valuesFrame, built.page);
  auto* values = tight(new QGridLayout(valuesFrame));
  built.boxes = stiffener::common::AddBoxRows(values, 0, spec.rows, valuesFrame, platform::widgets::RowCaption::Wrapped);
  int row = static_cast<int>(spec.rows.size());
  auto* rule = new QFrame(valuesFrame);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  values->addWidget(rule, row++, 0, 1, 4);
  auto* recommended = new QHBoxLayout;
  recommended->addWidget(caption(spec.recommendedLength, valuesFrame));
  if (spec.showsRecommendedLength) {
    recommended->addWidget(stiffener::RecommendedLengthLabel(valuesFrame));
    recommended->addWidget(caption("mm =", valuesFrame));
  }
  recommended->addStretch(1);
  values->addLayout(recommended, row++, 0, 1, 4);
  values->addWidget(caption(spec.recommendedFactors, valuesFrame), row++, 0, 1, 4);
  values->setColumnStretch(3, 1);
  column->addWidget(valuesFrame);
  column->addStretch(1);
  return built;
}

void DurvaWindow::buildGeometryAndLoads() {
  fr21_ = named(new QGroupBox("Geometry (mm)", pic2_), "fr21");
  auto* geometry = tight(new QGridLayout(fr21_));
  il1_ = numberBox("il1", fr21_);
  il2_ = numberBox("il2", fr21_);
  ilg_ = numberBox("ilg", fr21_);
  ilt_ = numberBox("ilt", fr21_);
  is1_ = numberBox("is1", fr21_);
  it_ = numberBox("it", fr21_);
  ing_ = numberBox("ing", fr21_);
  boxRow(geometry, 0, "Girder spacing: ", "l1 =", il1_, fr21_);
  boxRow(geometry, 1, {}, "l2 =", il2_, fr21_);
  boxRow(geometry, 2, "Girder span:", "Lg =", ilg_, fr21_);
  boxRow(geometry, 3, "Dist betw lat support:", "Lt =", ilt_, fr21_);
  boxRow(geometry, 4, "Stiffener spacing:", "s =", is1_, fr21_);
  boxRow(geometry, 5, "Plate thickness:", "t =", it_, fr21_);
  boxRow(geometry, 6, "Equally loaded stiffener span:", "ng =", ing_, fr21_);
  // The captions are long and the boxes short: the captions take what room there is.
  for (platform::NumericField* box : {il1_, il2_, ilg_, ilt_, is1_, it_, ing_}) box->setMaximumWidth(64);
  geometry->setColumnStretch(0, 1);

  fr22_ = named(new QGroupBox("Stress  (MPa)", pic2_), "fr22");
  auto* stresses = tight(new QGridLayout(fr22_));
  isigx1_ = numberBox("isigx1", fr22_);
  isigx3_ = numberBox("isigx3", fr22_);
  isigy1_ = numberBox("isigy1", fr22_);
  itau1_ = numberBox("itau1", fr22_);
  ip1_ = numberBox("ip1", fr22_);
  ip1_->setToolTip("(Positive on girder side)");
  boxRow(stresses, 0, {}, "Sigx1=", isigx1_, fr22_);
  boxRow(stresses, 1, {}, "Sigx3=", isigx3_, fr22_);
  boxRow(stresses, 2, {}, "Sigy=", isigy1_, fr22_);
  boxRow(stresses, 3, {}, "Tau =", itau1_, fr22_);
  boxRow(stresses, 4, {}, "psd =", ip1_, fr22_);
  stresses->setColumnStretch(3, 1);

  fr23_ = named(new QGroupBox("Local forces (kNm, kN)", pic2_), "fr23");
  auto* forces = tight(new QGridLayout(fr23_));
  im1_ = numberBox("im1", fr23_);
  im2_ = numberBox("im2", fr23_);
  iv1_ = numberBox("iv1", fr23_);
  boxRow(forces, 0, {}, "M1 =", im1_, fr23_);
  boxRow(forces, 1, {}, "M2 =", im2_, fr23_);
  boxRow(forces, 2, {}, "V1 =", iv1_, fr23_);
  glasses1_ = named(new QPushButton(fr23_), "glasses1");
  glasses1_->setIcon(definitionButtonIcon());
  glasses1_->setToolTip("Definitions");
  glasses1_->setAutoDefault(false);
  forces->addWidget(glasses1_, 0, 4, 3, 1, Qt::AlignCenter);
  forces->setColumnStretch(3, 1);
  connect(glasses1_, &QPushButton::clicked, this, [this] { showDefinitionPicture(); });

  fr31_ = named(new QGroupBox("Stiffened plate", pic2_), "fr31");
  auto* sketch = new QVBoxLayout(fr31_);
  sketch->setContentsMargins(2, 2, 2, 2);
  pic21_ = named(new platform::PictureBox(fr31_), "pic21");
  sketch->addWidget(pic21_);
  // The sketch is drawn only here, from the case as it stands at each repaint.
  pic21_->setPaintHandler([this](platform::DrawTarget& target) {
    target.setScale(0, 75, 100, 0);
    if (procedures_.drawLoadSketch) procedures_.drawLoadSketch(target, session_, 4, 2);
  });
}

// The frames of the right column in the panel's units (x 0 to 100, y 0 to 75 upwards): the
// geometry, stress and local-force frames down the left 45 units, the sketch frame on the right.
//
// The panels' y axes point up, so a frame's height runs down from its top: -height in units.
void DurvaWindow::placePanels() {
  pic1_->target().setScale(0, 16, 40, 0);
  const int textWidth = pic1_->deviceRect(0, 16, 39, -16).width();
  iproj_->setFixedWidth(textWidth);
  iident_->setFixedWidth(textWidth);

  pic2_->target().setScale(0, 75, 100, 0);
  const QRect column = pic2_->deviceRect(0, 75, 45, -75);
  fr21_->setGeometry(column.x(), column.y(), column.width(), kGeometryFrameHeight);
  fr22_->setGeometry(column.x(), column.y() + kGeometryFrameHeight, column.width(), kStressFrameHeight);
  const int rest = column.height() - kGeometryFrameHeight - kStressFrameHeight;
  fr23_->setGeometry(column.x(), column.y() + kGeometryFrameHeight + kStressFrameHeight, column.width(),
                     std::max(rest, 0));
  fr31_->setGeometry(pic2_->deviceRect(46, 75, 54, -75));
  pic21_->target().setScale(0, 75, 100, 0);
}

void DurvaWindow::setFocusOrder() {
  platform::ChainTabOrder({iproj_, iident_, il1_, il2_, ilg_, ilt_, is1_, it_, ing_, isigx1_, isigx3_,
                           isigy1_, itau1_, ip1_, owidthyes_, owidthno_, ilkc_, imcf_, imcs_, optcontno_,
                           optcontyes_, ilks_, imsf_, optsnipedyes_, optsnipedno_, Command3_, Command4_,
                           glasses1_, iv1_, im2_, im1_});
}

}  // namespace durva
