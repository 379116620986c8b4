// The two pictures that lie hidden over the main window: the tripping-bracket note with the
// recommended distance LGto, shown while the Lt box has the focus for an open girder section, and
// the definition picture, shown by the glasses button and hidden by a click on it.
#include <QGridLayout>
#include <QLabel>

#include "girder/app/definition_picture.h"
#include "girder/app/durva_window.h"
#include "platform/core/number_format.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/value_label.h"

namespace durva {

namespace {
constexpr const char* kTrippingBracketNote =
    "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling (Ref Eq 6.189 "
    "in NORSOK)";
}  // namespace

// A point given from the window's outer top-left corner, in the central widget's coordinates.
QPoint DurvaWindow::inCentral(QPoint fromOuterCorner) const {
  const QPoint frame = geometry().topLeft() - frameGeometry().topLeft();
  return central_->mapFrom(this, fromOuterCorner - frame);
}

void DurvaWindow::buildHiddenPictures() {
  piclt_ = new QFrame(central_);
  piclt_->setObjectName("piclt");
  piclt_->setFrameShape(QFrame::Box);
  piclt_->setAutoFillBackground(true);
  QPalette palette = piclt_->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 225));
  piclt_->setPalette(palette);
  auto* grid = new QGridLayout(piclt_);
  auto* note = new QLabel(piclt_);
  note->setObjectName("text1");
  note->setWordWrap(true);
  grid->addWidget(note, 0, 0, 1, 3);
  grid->addWidget(new QLabel("LGto =", piclt_), 1, 0, Qt::AlignRight);
  // Of one width for every distance: a long one shows in the exponent form, never cut.
  auto* olgto = new platform::ValueLabel("#0", platform::ValueRange::Quantity, piclt_);
  olgto->setObjectName("olgto");
  olgto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(olgto, 1, 1);
  grid->addWidget(new QLabel("mm", piclt_), 1, 2);
  piclt_->setFixedWidth(300);
  piclt_->hide();

  picgirder_ = new QLabel(central_);
  picgirder_->setObjectName("picgirder");
  picgirder_->setPixmap(definitionPicture());
  picgirder_->setFixedSize(kDefinitionPictureWidth, kDefinitionPictureHeight);
  picgirder_->setFrameShape(QFrame::Box);
  picgirder_->installEventFilter(this);
  picgirder_->hide();

  ilt_->installEventFilter(this);
}

// After every run too: the note can stay open while Lt is edited, and a failed run shows "-".
void DurvaWindow::showTrippingBracketDistance() {
  view_->setText("olgto", platform::formatPattern(session_.record.LGto, "#0", session_.decimalSeparator()));
}

// Over the middle of the window, a little above its centre.
void DurvaWindow::showTrippingBracketNote() {
  view_->setText("text1", kTrippingBracketNote);
  showTrippingBracketDistance();
  piclt_->adjustSize();
  const QRect outer = frameGeometry();
  piclt_->move(inCentral(QPoint(outer.width() / 2 - piclt_->width() / 2,
                                static_cast<int>(0.3 * outer.height()) - piclt_->height() / 2)));
  piclt_->raise();
  piclt_->show();
}

// A quarter of the window's height from its top, near its right edge.
void DurvaWindow::showDefinitionPicture() {
  const QRect outer = frameGeometry();
  picgirder_->move(inCentral(QPoint(static_cast<int>(0.95 * (outer.width() - picgirder_->width())),
                                    static_cast<int>(0.25 * outer.height()))));
  picgirder_->raise();
  picgirder_->show();
}

}  // namespace durva
