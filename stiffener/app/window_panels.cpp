// The input side of the main window: the general inputs with the continuous/sniped tab, the
// geometry and stress frames with their sketch boxes, and the hidden probe box.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/tab_order.h"
#include "platform/qt/text_field.h"
#include "platform/qt/widget_building.h"
#include "programs/common/input_panels.h"
#include "programs/common/result_columns.h"
#include "stiffener/app/definition_picture.h"
#include "stiffener/app/tavro_window.h"

namespace tavro {

namespace {

using platform::widgets::boxRow;
using platform::widgets::caption;
using platform::widgets::named;
using platform::widgets::numberBox;
using platform::widgets::plainFrame;
using platform::widgets::tight;
using stiffener::common::AskWithOptions;
using stiffener::common::BoxRowSpec;
using stiffener::common::FramePanel;

}  // namespace

void TavroWindow::buildWindow() {
  central_ = new QWidget(this);
  setCentralWidget(central_);

  buildOutputFrames();

  Test_ = named(new QLineEdit(central_), "Test");
  Test_->hide();

  fr2_ = named(new QGroupBox("Geometry && Stresses", central_), "fr2");
  pic2_ = FramePanel(fr2_, "pic2", this);
  buildGeometryAndStresses();

  fr1_ = named(new QGroupBox("General Input", central_), "fr1");
  pic1_ = FramePanel(fr1_, "pic1", this);
  stiffener::common::PanelColumn(pic1_)->addWidget(buildGeneralInput());

  buildDefinitionPicture();
}

QWidget* TavroWindow::buildGeneralInput() {
  const stiffener::common::GeneralInput general = stiffener::common::StartGeneralInput(pic1_, "Label2", "Label1");
  QWidget* panel = general.panel;
  QVBoxLayout* column = general.column;
  iproj_ = general.project;
  iident_ = general.ident;

  auto* profileRow = new QHBoxLayout;
  profileRow->addWidget(named(new QLabel("Profile:", panel), "prof"));
  profileRow->addWidget(stiffener::common::DesignationLabel("stiffprof", panel), 1);
  column->addLayout(profileRow);

  auto* Frame5 = plainFrame("Frame5", panel);
  auto* frame5Layout = tight(new QVBoxLayout(Frame5));
  auto* fr1p = plainFrame("fr1p", Frame5);
  frame5Layout->addWidget(fr1p);
  const auto onlyMoment = AskWithOptions(
      fr1p, "Only moment calculation if Nsd<= 0.1*Nkrd and stiffener in section class 1:", 2,
      {"opplastyes", "Yes"}, {"opplastno", "No"});
  opplastyes_ = onlyMoment.yes;
  opplastno_ = onlyMoment.no;
  column->addWidget(Frame5);

  sstabcont_ = stiffener::common::EndConditionTab(panel);
  sstabcont_->addTab(buildContinuousPage(), "Continuous stiffener ");
  sstabcont_->addTab(buildSnipedPage(), "Sniped stiffener");
  column->addWidget(sstabcont_, 1);
  return panel;
}

// One page of the end-condition tab: the choice between the recommended and typed buckling
// length and moment factors, the definition button, the recommended values and the boxes.
struct EndConditionPageSpec {
  const char* choiceFrame;
  const char* question;
  const char* yesName;
  const char* noName;
  const char* definitionButton;
  const char* valuesFrame;
  const char* recommendedLength;  // the caption before the recommended length
  bool showsRecommendedLength;    // the label olk follows that caption
  const char* recommendedFactors;
  std::vector<BoxRowSpec> rows;
};

namespace {
const EndConditionPageSpec kContinuousPage{
    "Frame3", "Use recommended values for momentfactors and buckling length:", "optcontyes", "optcontno",
    "Command2", "fr1c", "Recommended values:  lk = ", true, "mf = 24  ms =12",
    {{"ilkc", "Buckling length: ", "lk =", "mm ="},
     {"imcf", "Moment factor - Field: ", "mf =", ""},
     {"imcs", "Support: ", "ms =", ""}}};

const EndConditionPageSpec kSnipedPage{
    "Frame4", "Use recommended values for momentfactor and buckling length:", "optsnipedyes", "optsnipedno",
    "Command1", "fr1s", "Recommended values:  lk = l", false, "mf = 8",
    {{"ilks", "Buckling length: ", "lk =", "mm ="}, {"imsf", "Moment factor - Field moment: ", "mf =", ""}}};

}  // namespace

TavroWindow::EndConditionPage TavroWindow::buildEndConditionPage(const EndConditionPageSpec& spec) {
  EndConditionPage built;
  built.page = new QWidget;
  auto* column = tight(new QVBoxLayout(built.page));

  auto* choiceFrame = plainFrame(spec.choiceFrame, built.page);
  const auto asked = AskWithOptions(choiceFrame, spec.question, 4, {spec.yesName, "Yes"}, {spec.noName, "No"});
  built.yes = asked.yes;
  built.no = asked.no;
  QGridLayout* choice = asked.grid;
  choice->addWidget(caption("Definition:", choiceFrame), 1, 2, Qt::AlignRight);
  built.definition = named(new QPushButton(choiceFrame), spec.definitionButton);
  built.definition->setIcon(definitionButtonIcon());
  choice->addWidget(built.definition, 1, 3);
  column->addWidget(choiceFrame);

  auto* valuesFrame = plainFrame(spec.valuesFrame, built.page);
  auto* values = tight(new QGridLayout(valuesFrame));
  auto* recommended = new QHBoxLayout;
  recommended->addWidget(caption(spec.recommendedLength, valuesFrame));
  if (spec.showsRecommendedLength) recommended->addWidget(stiffener::RecommendedLengthLabel(valuesFrame));
  recommended->addSpacing(12);
  recommended->addWidget(caption(spec.recommendedFactors, valuesFrame));
  recommended->addStretch(1);
  values->addLayout(recommended, 0, 0, 1, 4);
  built.boxes = stiffener::common::AddBoxRows(values, 1, spec.rows, valuesFrame);
  column->addWidget(valuesFrame);
  column->addStretch(1);
  return built;
}

QWidget* TavroWindow::buildContinuousPage() {
  EndConditionPage built = buildEndConditionPage(kContinuousPage);
  optcontyes_ = built.yes;
  optcontno_ = built.no;
  Command2_ = built.definition;
  ilkc_ = built.boxes[0];
  imcf_ = built.boxes[1];
  imcs_ = built.boxes[2];
  return built.page;
}

QWidget* TavroWindow::buildSnipedPage() {
  EndConditionPage built = buildEndConditionPage(kSnipedPage);
  optsnipedyes_ = built.yes;
  optsnipedno_ = built.no;
  Command1_ = built.definition;
  ilks_ = built.boxes[0];
  imsf_ = built.boxes[1];
  return built.page;
}

void TavroWindow::buildGeometryAndStresses() {
  fr21_ = named(new QGroupBox("Geometry (mm)", pic2_), "fr21");
  auto* geometry = new QGridLayout(fr21_);
  is1_ = numberBox("is1", fr21_);
  is2_ = numberBox("is2", fr21_);
  il_ = numberBox("il", fr21_);
  ilg_ = numberBox("ilg", fr21_);
  it_ = numberBox("it", fr21_);
  ilt_ = numberBox("ilt", fr21_);
  ilv1_ = numberBox("ilv1", fr21_);
  ilv2_ = numberBox("ilv2", fr21_);
  boxRow(geometry, 0, "Stiff spacing: ", "s1 =", is1_, fr21_);
  boxRow(geometry, 1, {}, "s2 =", is2_, fr21_);
  boxRow(geometry, 2, "Stiffener span: ", "l =", il_, fr21_);
  boxRow(geometry, 3, "Length of girder:", "Lg =", ilg_, fr21_);
  boxRow(geometry, 4, "Plate thickness:", "t =", it_, fr21_);
  boxRow(geometry, 5, "Lat tors buckl length:", "lt =", ilt_, fr21_);
  boxRow(geometry, 6, "Sec. vert. stiffener: ", "lv1 =", ilv1_, fr21_);
  boxRow(geometry, 7, {}, "lv2 =", ilv2_, fr21_);
  auto* note = caption(
      "Note: lv1 and lv2 are maximum distance between vertical secondary stiffeners for plate field 1 "
      "and 2. The effect on the calculations are described in the Theory manual. ",
      fr21_);
  note->setWordWrap(true);
  geometry->addWidget(note, 8, 0, 1, 4);
  Pic21_ = named(new platform::PictureBox(fr21_), "Pic21");
  Pic21_->setMinimumHeight(60);
  geometry->addWidget(Pic21_, 9, 0, 1, 4);
  geometry->setRowStretch(9, 1);
  geometry->setColumnStretch(3, 1);
  geometry->setVerticalSpacing(2);

  fr22_ = named(new QGroupBox("Stresses (MPa)", pic2_), "fr22");
  auto* stresses = new QGridLayout(fr22_);
  isigx1_ = numberBox("isigx1", fr22_);
  isigx2_ = numberBox("isigx2", fr22_);
  isigy1_ = numberBox("isigy1", fr22_);
  isigy3_ = numberBox("isigy3", fr22_);
  itau1_ = numberBox("itau1", fr22_);
  ip1_ = numberBox("ip1", fr22_);
  ip1_->setToolTip("(Positive on stiffener side; 0.10 MPa is about 10 water pressure)");
  boxRow(stresses, 0, {}, "Sigx1=", isigx1_, fr22_);
  boxRow(stresses, 1, {}, "Sigx2=", isigx2_, fr22_);
  boxRow(stresses, 2, {}, "Sigy1=", isigy1_, fr22_);
  boxRow(stresses, 3, {}, "Sigy3 =", isigy3_, fr22_);
  boxRow(stresses, 4, {}, "Tau =", itau1_, fr22_);
  boxRow(stresses, 5, {}, "psd =", ip1_, fr22_);
  pic22_ = named(new platform::PictureBox(fr22_), "pic22");
  pic22_->setMinimumHeight(60);
  stresses->addWidget(pic22_, 6, 0, 1, 4);
  stresses->setRowStretch(6, 1);
  stresses->setVerticalSpacing(2);
  stresses->setColumnStretch(3, 1);

  Pic21_->setPaintHandler([this](platform::DrawTarget& target) {
    target.setScale(0, 75, 100, 0);
    if (procedures_.drawPlanSketch) procedures_.drawPlanSketch(target, session_.record, -8, 2, 0);
  });
  pic22_->setPaintHandler([this](platform::DrawTarget& target) {
    target.setScale(0, 75, 100, 0);
    if (procedures_.drawLoadSketch) procedures_.drawLoadSketch(target, session_.record, -5, 2);
  });
}

void TavroWindow::setFocusOrder() {
  platform::ChainTabOrder({iproj_, iident_, il_, ilg_, it_, is1_, is2_, ilt_, isigx1_, isigx2_, isigy1_,
                           isigy3_, itau1_, ip1_, ilv1_, ilv2_, ilkc_, imcf_, imcs_, optcontno_,
                           optcontyes_, ilks_, imsf_, optsnipedyes_, optsnipedno_, opplastyes_, opplastno_});
}

}  // namespace tavro
