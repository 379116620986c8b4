// The input side of the main window: the general input with the material frame, the geometry
// and stress frames with the sketch box, and the hidden probe label.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "plate/app/fenra1_window.h"
#include "platform/qt/text_field.h"
#include "platform/qt/widget_building.h"

namespace fenra1 {

namespace {

using platform::widgets::boxRow;
using platform::widgets::named;
using platform::widgets::tight;

// The plate's number boxes are a little wider than the other programs'.
platform::NumericField* numberBox(const char* name, QWidget* parent) {
  return platform::widgets::numberBox(name, parent, 100);
}

const QColor kPanelColour(240, 240, 240);

}  // namespace

void Fenra1Window::buildWindow() {
  central_ = new QWidget(this);
  setCentralWidget(central_);

  test_ = named(new QLabel(central_), "test");
  test_->hide();

  fr1_ = named(new QGroupBox("General Input", central_), "fr1");
  pic1_ = named(new platform::PictureBox(fr1_), "pic1");
  pic1_->setBackColor(platform::Rgb{240, 240, 240});
  auto* general = new QVBoxLayout(pic1_);
  general->setContentsMargins(2, 2, 2, 2);
  general->addWidget(buildGeneralInput());

  fr2_ = named(new QGroupBox("Geometry && Stresses", central_), "fr2");
  pic2_ = named(new platform::PictureBox(fr2_), "pic2");
  pic2_->setBackColor(platform::Rgb{240, 240, 240});
  buildGeometryAndStresses();

  buildOutputFrame();
}

QWidget* Fenra1Window::buildGeneralInput() {
  auto* panel = new QWidget(pic1_);
  auto* column = tight(new QVBoxLayout(panel));
  column->setContentsMargins(0, 0, 0, 0);

  column->addWidget(named(new QLabel("Project name:", panel), "Label1"));
  iproj_ = named(new platform::TextField(panel), "iproj");
  column->addWidget(iproj_);
  column->addWidget(named(new QLabel("Identification:", panel), "Label2"));
  iident_ = named(new platform::TextField(panel), "iident");
  column->addWidget(iident_);

  fr11_ = named(new QGroupBox("Material (MPa)", panel), "fr11");
  auto* material = tight(new QGridLayout(fr11_));
  gradeList_ = named(new QComboBox(fr11_), "cbofy");
  gradeList_->installEventFilter(this);
  connect(gradeList_, &QComboBox::activated, this, [this](int index) { cbofyClick(index); });
  material->addWidget(gradeList_, 0, 0, 1, 3);
  ify_ = numberBox("ify", fr11_);
  ify_->setEnabled(false);
  boxRow(material, 1, "", "fy =", ify_, fr11_);
  ie_ = numberBox("ie", fr11_);
  boxRow(material, 2, "Youngs modulus", "E =", ie_, fr11_);
  igm_ = numberBox("igm", fr11_);
  boxRow(material, 3, "Material Factor", "gm =", igm_, fr11_);
  material->setColumnStretch(0, 1);
  column->addWidget(fr11_);
  column->addStretch(1);
  return panel;
}

void Fenra1Window::buildGeometryAndStresses() {
  // Placed in pic2's own units on every activation; their contents keep to Qt layouts.
  pic22_ = named(new platform::PictureBox(pic2_), "pic22");
  pic22_->setPaintHandler([this](platform::DrawTarget& target) {
    if (procedures_.drawLoadSketch) procedures_.drawLoadSketch(target, session_.record, 0, 0);
  });

  fr22_ = named(new QGroupBox("Geometry (mm)", pic2_), "fr22");
  auto* geometry = tight(new QGridLayout(fr22_));
  ia_ = numberBox("ia", fr22_);
  ib_ = numberBox("ib", fr22_);
  it_ = numberBox("it", fr22_);
  boxRow(geometry, 0, "", "l =", ia_, fr22_);
  boxRow(geometry, 1, "", "s =", ib_, fr22_);
  boxRow(geometry, 2, "", "t =", it_, fr22_);
  geometry->setRowStretch(3, 1);

  fr21_ = named(new QGroupBox("Stresses (MPa)", pic2_), "fr21");
  auto* stresses = tight(new QGridLayout(fr21_));
  isigx1_ = numberBox("isigx1", fr21_);
  isigx2_ = numberBox("isigx2", fr21_);
  isigy1_ = numberBox("isigy1", fr21_);
  isigy3_ = numberBox("isigy3", fr21_);
  itau_ = numberBox("itau", fr21_);
  ip_ = numberBox("ip", fr21_);
  struct Cell {
    const char* caption;
    platform::NumericField* box;
    int row, column;
  };
  for (const Cell& cell : {Cell{"Sigx1 =", isigx1_, 0, 0}, Cell{"Sigx2 =", isigx2_, 1, 0},
                           Cell{"Sigy1 =", isigy1_, 0, 2}, Cell{"Sigy3 =", isigy3_, 1, 2},
                           Cell{"Tau =", itau_, 0, 4}, Cell{"p =", ip_, 1, 4}}) {
    stresses->addWidget(new QLabel(cell.caption, fr21_), cell.row, cell.column, Qt::AlignRight);
    stresses->addWidget(cell.box, cell.row, cell.column + 1);
  }
  stresses->addWidget(named(new QLabel("Note: p=0.10 MPa is about 10m water pressure", fr21_), "Label30"), 2, 0, 1, 6);
}

}  // namespace fenra1
