// The window's frames: the general inputs with the material frame, the geometry and stress
// frames beside the sketch box, the output table, and the hidden probe label.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "freeedgeplate/app/fenra2_window.h"
#include "freeedgeplate/report/load_sketch.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/text_field.h"
#include "platform/qt/value_label.h"
#include "platform/qt/widget_building.h"
#include "programs/common/result_columns.h"

namespace fenra2 {

namespace {

using platform::widgets::caption;
using platform::widgets::named;
using platform::widgets::numberBox;
using platform::widgets::tight;

// A result label: a single border, centred text, blank until the first calculation, of the
// fixed width its value's pattern needs.
QLabel* resultLabel(const char* name, const char* pattern, platform::ValueRange range, QWidget* parent) {
  auto* label = named(new platform::ValueLabel(pattern, range, parent), name);
  label->setFrameShape(QFrame::Box);
  label->setFrameShadow(QFrame::Plain);
  label->setLineWidth(1);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QFrame* rule(const char* name, QFrame::Shape shape, QWidget* parent) {
  auto* line = named(new QFrame(parent), name);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Plain);
  return line;
}

}  // namespace

void Fenra2Window::buildWindow() {
  central_ = new QWidget(this);
  setCentralWidget(central_);
  QFont arial("Arial");
  central_->setFont(arial);

  test_ = named(new QLabel(central_), "test");
  test_->hide();

  fr1_ = named(new QGroupBox("General Input", central_), "fr1");
  pic1_ = named(new platform::PictureBox(fr1_), "pic1");
  pic1_->setBackColor(platform::Rgb{240, 240, 240});
  buildGeneralInput();

  fr2_ = named(new QGroupBox("Geometry && Stresses", central_), "fr2");
  pic2_ = named(new platform::PictureBox(fr2_), "pic2");
  pic2_->setBackColor(platform::Rgb{240, 240, 240});
  buildGeometryAndStresses();

  fr3_ = named(new QGroupBox("Output (MPa)", central_), "fr3");
  buildOutput();
}

void Fenra2Window::buildGeneralInput() {
  auto* column = tight(new QVBoxLayout(pic1_));
  column->addWidget(named(caption("Project name:", pic1_), "Label2"));
  iproj_ = named(new platform::TextField(pic1_), "iproj");
  column->addWidget(iproj_);
  column->addWidget(named(caption("Identification:", pic1_), "Label1"));
  iident_ = named(new platform::TextField(pic1_), "iident");
  column->addWidget(iident_);

  fr11_ = named(new QGroupBox("Material (MPa)", pic1_), "fr11");
  auto* grid = tight(new QGridLayout(fr11_));
  gradeList_ = named(new QComboBox(fr11_), "cbofyk");
  gradeList_->installEventFilter(this);
  grid->addWidget(gradeList_, 0, 0, 1, 2);
  grid->addWidget(caption("fy =", fr11_), 0, 2, Qt::AlignRight);
  ifyk_ = numberBox("ifyk", fr11_);
  grid->addWidget(ifyk_, 0, 3);
  grid->addWidget(caption("Youngs modulus", fr11_), 1, 0);
  grid->addWidget(caption("E =", fr11_), 1, 2, Qt::AlignRight);
  ie_ = numberBox("ie", fr11_);
  grid->addWidget(ie_, 1, 3);
  grid->addWidget(caption("Material Factor", fr11_), 2, 0);
  grid->addWidget(caption("gm =", fr11_), 2, 2, Qt::AlignRight);
  igm_ = numberBox("igm", fr11_);
  grid->addWidget(igm_, 2, 3);
  column->addWidget(fr11_);
  column->addStretch(1);
}

void Fenra2Window::buildGeometryAndStresses() {
  pic22_ = named(new platform::PictureBox(pic2_), "pic22");
  pic22_->setPaintHandler([](platform::DrawTarget& target) {
    target.setScale(0, 75, 100, 0);
    freeedgeplate::DrawLoadSketch(target, 0, 10);
  });

  fr22_ = named(new QGroupBox("Geometry (mm)", pic2_), "fr22");
  auto* geometry = tight(new QGridLayout(fr22_));
  geometry->addWidget(caption("s =", fr22_), 0, 0, Qt::AlignRight);
  ib_ = numberBox("ib", fr22_);
  geometry->addWidget(ib_, 0, 1);
  geometry->addWidget(caption("t =", fr22_), 1, 0, Qt::AlignRight);
  it_ = numberBox("it", fr22_);
  geometry->addWidget(it_, 1, 1);
  geometry->setRowStretch(2, 1);

  fr21_ = named(new QGroupBox("Stress (MPa)", pic2_), "fr21");
  auto* stress = tight(new QHBoxLayout(fr21_));
  stress->addWidget(caption("Sigx =", fr21_));
  isigx1_ = numberBox("isigx1", fr21_);
  stress->addWidget(isigx1_);
  stress->addStretch(1);
}

void Fenra2Window::buildOutput() {
  auto* grid = tight(new QGridLayout(fr3_));
  grid->setHorizontalSpacing(8);
  grid->addWidget(named(caption("Control", fr3_), "Label3"), 0, 0);
  grid->addWidget(named(caption("Usage Factor", fr3_), "Label4"), 0, 11, 1, 2, Qt::AlignCenter);
  grid->addWidget(rule("Line10", QFrame::HLine, fr3_), 1, 0, 1, 14);

  grid->addWidget(named(caption("Buckling", fr3_), "respbuck"), 2, 0);
  grid->addWidget(rule("Line15", QFrame::VLine, fr3_), 0, 1, 4, 1);
  grid->addWidget(caption("Sigxrd =", fr3_), 2, 2, Qt::AlignRight);
  grid->addWidget(resultLabel("osigxrd", "##0.0", platform::ValueRange::Quantity, fr3_), 2, 3);
  grid->addWidget(caption("MPa", fr3_), 2, 4);
  grid->addWidget(caption("Cx =", fr3_), 2, 5, Qt::AlignRight);
  grid->addWidget(resultLabel("ocx", "##0.00", platform::ValueRange::Ratio, fr3_), 2, 6);
  // lambda with its subscript p; the Symbol font's "l" is the Greek letter on Linux as "λ".
  auto* lambda = named(caption(QString::fromUtf8("λ"), fr3_), "Label42");
  auto* subscript = named(caption("p", fr3_), "Label6");
  QFont small("Arial", 9);
  subscript->setFont(small);
  subscript->setAlignment(Qt::AlignBottom);
  auto* lambdaCaption = new QHBoxLayout;
  lambdaCaption->setSpacing(0);
  lambdaCaption->addStretch(1);
  lambdaCaption->addWidget(lambda);
  lambdaCaption->addWidget(subscript);
  lambdaCaption->addWidget(caption(" =", fr3_));
  grid->addLayout(lambdaCaption, 2, 8);
  grid->addWidget(resultLabel("olamdap", "#0.00", platform::ValueRange::Ratio, fr3_), 2, 9);
  grid->addWidget(rule("Line16", QFrame::VLine, fr3_), 0, 10, 4, 1);
  auto* oufb = resultLabel("oufb", "#0.00", platform::ValueRange::Ratio, fr3_);
  grid->addWidget(oufb, 2, 11, 1, 2, Qt::AlignCenter);
  grid->addWidget(rule("Line17", QFrame::VLine, fr3_), 0, 13, 4, 1);
  grid->addWidget(rule("Line11", QFrame::HLine, fr3_), 3, 0, 1, 14);

  // A check that could not be computed says why here.
  auto* error = named(caption("", fr3_), "oerror");
  error->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold;");
  stiffener::KeepMessageInPlace(error);
  error->hide();
  grid->addWidget(error, 4, 0, 1, 13);
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(7, 1);
}

}  // namespace fenra2
