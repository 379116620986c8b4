// The input side of the main window: the general inputs with the continuous/sniped tab, the
// geometry and stress frames with their sketch boxes, and the hidden probe box.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "stiffener/app/tavro/definition_picture.h"
#include "stiffener/app/tavro/tavro_window.h"
#include "stiffener/app/tavro/text_field.h"

namespace tavro {

namespace {

QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

platform::NumericField* numberBox(const char* name, QWidget* parent) {
  auto* box = named(new platform::NumericField(parent), name);
  box->setMaximumWidth(90);
  box->setMinimumWidth(60);
  return box;
}

QRadioButton* option(const char* name, const QString& text, QWidget* parent) {
  return named(new QRadioButton(text, parent), name);
}

// A frame without a caption.
QGroupBox* plainFrame(const char* name, QWidget* parent) { return named(new QGroupBox(parent), name); }

// "caption" "lk =" [box] on one row of a grid.
void boxRow(QGridLayout* grid, int row, const QString& rowCaption, const QString& boxCaption,
            QWidget* box, QWidget* parent, const QString& after = {}) {
  if (!rowCaption.isEmpty()) grid->addWidget(caption(rowCaption, parent), row, 0);
  grid->addWidget(caption(boxCaption, parent), row, 1, Qt::AlignRight);
  grid->addWidget(box, row, 2);
  if (!after.isEmpty()) grid->addWidget(caption(after, parent), row, 3);
}

}  // namespace

void TavroWindow::buildWindow() {
  central_ = new QWidget(this);
  setCentralWidget(central_);

  buildOutputFrames();

  Test_ = named(new QLineEdit(central_), "Test");
  Test_->hide();

  fr2_ = named(new QGroupBox("Geometry && Stresses", central_), "fr2");
  pic2_ = named(new platform::PictureBox(fr2_), "pic2");
  pic2_->setBackColor(platform::Rgb{240, 240, 240});
  pic2_->installEventFilter(this);
  buildGeometryAndStresses();

  fr1_ = named(new QGroupBox("General Input", central_), "fr1");
  pic1_ = named(new platform::PictureBox(fr1_), "pic1");
  pic1_->setBackColor(platform::Rgb{240, 240, 240});
  pic1_->installEventFilter(this);
  auto* general = new QVBoxLayout(pic1_);
  general->setContentsMargins(2, 2, 2, 2);
  general->addWidget(buildGeneralInput());

  buildDefinitionPicture();
}

QWidget* TavroWindow::buildGeneralInput() {
  auto* panel = new QWidget(pic1_);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  column->addWidget(named(new QLabel("Project name:", panel), "Label2"));
  iproj_ = named(new TextField(panel), "iproj");
  column->addWidget(iproj_);
  column->addWidget(named(new QLabel("Identification:", panel), "Label1"));
  iident_ = named(new TextField(panel), "iident");
  column->addWidget(iident_);

  auto* profileRow = new QHBoxLayout;
  profileRow->addWidget(named(new QLabel("Profile:", panel), "prof"));
  auto* stiffprof = named(new QLabel(panel), "stiffprof");
  stiffprof->setFrameShape(QFrame::Panel);
  stiffprof->setFrameShadow(QFrame::Sunken);
  profileRow->addWidget(stiffprof, 1);
  column->addLayout(profileRow);

  auto* Frame5 = plainFrame("Frame5", panel);
  auto* frame5Layout = new QVBoxLayout(Frame5);
  auto* fr1p = plainFrame("fr1p", Frame5);
  frame5Layout->addWidget(fr1p);
  auto* onlyMoment = new QGridLayout(fr1p);
  auto* question = caption("Only moment calculation if Nsd<= 0.1*Nkrd and stiffener in section class 1:", fr1p);
  question->setWordWrap(true);
  onlyMoment->addWidget(question, 0, 0, 1, 2);
  opplastyes_ = option("opplastyes", "Yes", fr1p);
  opplastno_ = option("opplastno", "No", fr1p);
  onlyMoment->addWidget(opplastyes_, 1, 0);
  onlyMoment->addWidget(opplastno_, 1, 1);
  column->addWidget(Frame5);

  sstabcont_ = named(new QTabWidget(panel), "sstabcont");
  // A click on a tab takes the focus first, so the box being edited is left before the page
  // changes.
  sstabcont_->tabBar()->setFocusPolicy(Qt::StrongFocus);
  sstabcont_->addTab(buildContinuousPage(), "Continuous stiffener ");
  sstabcont_->addTab(buildSnipedPage(), "Sniped stiffener");
  column->addWidget(sstabcont_, 1);
  return panel;
}

QWidget* TavroWindow::buildContinuousPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);

  auto* Frame3 = plainFrame("Frame3", page);
  auto* choice = new QGridLayout(Frame3);
  auto* question = caption("Use recommended values for momentfactors and buckling length:", Frame3);
  question->setWordWrap(true);
  choice->addWidget(question, 0, 0, 1, 4);
  optcontyes_ = option("optcontyes", "Yes", Frame3);
  optcontno_ = option("optcontno", "No", Frame3);
  choice->addWidget(optcontyes_, 1, 0);
  choice->addWidget(optcontno_, 1, 1);
  choice->addWidget(caption("Definition:", Frame3), 1, 2, Qt::AlignRight);
  Command2_ = named(new QPushButton(Frame3), "Command2");
  Command2_->setIcon(definitionButtonIcon());
  choice->addWidget(Command2_, 1, 3);
  column->addWidget(Frame3);

  auto* fr1c = plainFrame("fr1c", page);
  auto* values = new QGridLayout(fr1c);
  auto* recommended = new QHBoxLayout;
  recommended->addWidget(caption("Recommended values:  lk = ", fr1c));
  recommended->addWidget(named(new QLabel(fr1c), "olk"));
  recommended->addSpacing(12);
  recommended->addWidget(caption("mf = 24  ms =12", fr1c));
  recommended->addStretch(1);
  values->addLayout(recommended, 0, 0, 1, 4);
  ilkc_ = numberBox("ilkc", fr1c);
  imcf_ = numberBox("imcf", fr1c);
  imcs_ = numberBox("imcs", fr1c);
  boxRow(values, 1, "Buckling length: ", "lk =", ilkc_, fr1c, "mm =");
  boxRow(values, 2, "Moment factor - Field: ", "mf =", imcf_, fr1c);
  boxRow(values, 3, "Support: ", "ms =", imcs_, fr1c);
  column->addWidget(fr1c);
  column->addStretch(1);
  return page;
}

QWidget* TavroWindow::buildSnipedPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);

  auto* Frame4 = plainFrame("Frame4", page);
  auto* choice = new QGridLayout(Frame4);
  auto* question = caption("Use recommended values for momentfactor and buckling length:", Frame4);
  question->setWordWrap(true);
  choice->addWidget(question, 0, 0, 1, 4);
  optsnipedyes_ = option("optsnipedyes", "Yes", Frame4);
  optsnipedno_ = option("optsnipedno", "No", Frame4);
  choice->addWidget(optsnipedyes_, 1, 0);
  choice->addWidget(optsnipedno_, 1, 1);
  choice->addWidget(caption("Definition:", Frame4), 1, 2, Qt::AlignRight);
  Command1_ = named(new QPushButton(Frame4), "Command1");
  Command1_->setIcon(definitionButtonIcon());
  choice->addWidget(Command1_, 1, 3);
  column->addWidget(Frame4);

  auto* fr1s = plainFrame("fr1s", page);
  auto* values = new QGridLayout(fr1s);
  auto* recommended = new QHBoxLayout;
  recommended->addWidget(caption("Recommended values:  lk = l", fr1s));
  recommended->addSpacing(12);
  recommended->addWidget(caption("mf = 8", fr1s));
  recommended->addStretch(1);
  values->addLayout(recommended, 0, 0, 1, 4);
  ilks_ = numberBox("ilks", fr1s);
  imsf_ = numberBox("imsf", fr1s);
  boxRow(values, 1, "Buckling length: ", "lk =", ilks_, fr1s, "mm =");
  boxRow(values, 2, "Moment factor - Field moment: ", "mf =", imsf_, fr1s);
  column->addWidget(fr1s);
  column->addStretch(1);
  return page;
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
  geometry->addWidget(caption("s2 =", fr21_), 0, 3, Qt::AlignRight);
  geometry->addWidget(is2_, 0, 4);
  boxRow(geometry, 1, "Stiffener span: ", "l =", il_, fr21_);
  boxRow(geometry, 2, "Length of girder:", "Lg =", ilg_, fr21_);
  boxRow(geometry, 3, "Plate thickness:", "t =", it_, fr21_);
  boxRow(geometry, 4, "Lat tors buckl length:", "lt =", ilt_, fr21_);
  boxRow(geometry, 5, "Sec. vert. stiffener: ", "lv1 =", ilv1_, fr21_);
  geometry->addWidget(caption("lv2 =", fr21_), 5, 3, Qt::AlignRight);
  geometry->addWidget(ilv2_, 5, 4);
  auto* note = caption(
      "Note: lv1 and lv2 are maximum distance between vertical secondary stiffeners for plate field 1 "
      "and 2. The effect on the calculations are described in the Theory manual. ",
      fr21_);
  note->setWordWrap(true);
  geometry->addWidget(note, 6, 0, 1, 5);
  Pic21_ = named(new platform::PictureBox(fr21_), "Pic21");
  Pic21_->setMinimumHeight(60);
  geometry->addWidget(Pic21_, 7, 0, 1, 5);
  geometry->setRowStretch(7, 1);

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
  QWidget* order[] = {iproj_, iident_, il_, ilg_, it_, is1_, is2_, ilt_, isigx1_, isigx2_, isigy1_,
                      isigy3_, itau1_, ip1_, ilv1_, ilv2_, ilkc_, imcf_, imcs_, optcontno_,
                      optcontyes_, ilks_, imsf_, optsnipedyes_, optsnipedno_, opplastyes_, opplastno_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace tavro
