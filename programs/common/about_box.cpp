#include "programs/common/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace stiffener::common {

AboutText TavroAboutText() {
  return {"T A V R O", "Version 1.6", "Buckling Control of a Stiffener based on",
          "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98", "", ""};
}

namespace {
QLabel* addLabel(QWidget* parent, QVBoxLayout* layout, const char* name, const std::string& text) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignHCenter);
  label->setTextFormat(Qt::PlainText);
  label->setVisible(!text.empty());
  layout->addWidget(label);
  return label;
}
}  // namespace

AboutBox::AboutBox(const AboutText& text, QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
  setObjectName("about");
  setWindowTitle(QString::fromStdString("About " + text.spacedName));

  auto* frame = new QFrame(this);
  frame->setObjectName("fraAbout");
  frame->setFrameShape(QFrame::StyledPanel);
  auto* inner = new QVBoxLayout(frame);

  auto* picture = new QLabel(frame);
  picture->setObjectName("Picture1");
  picture->setAlignment(Qt::AlignHCenter);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  inner->addWidget(picture);

  QLabel* name = addLabel(frame, inner, "ab1", text.spacedName);
  QFont big = name->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.6);
  name->setFont(big);
  addLabel(frame, inner, "ab2", text.version);
  addLabel(frame, inner, "ab3", text.purpose);
  addLabel(frame, inner, "ab4", text.standard);
  auto* rule = new QFrame(frame);
  rule->setObjectName("Line1");
  rule->setFrameShape(QFrame::HLine);
  inner->addWidget(rule);
  addLabel(frame, inner, "ab5", text.line5);
  addLabel(frame, inner, "ab6", text.line6);
  auto* empty = new QLabel(frame);
  empty->setObjectName("lblAbout");
  inner->addWidget(empty);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdAbout");
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  setSizeGripEnabled(false);
}

void AboutBox::centreOnMainWindow() {
  if (!mainWindow_) return;
  adjustSize();
  const QRect main = mainWindow_->frameGeometry();
  const QRect own = frameGeometry();
  move(main.left() + main.width() / 2 - own.width() / 2, main.top() + main.height() / 2 - own.height() / 2);
}

void AboutBox::showEvent(QShowEvent* event) {
  centreOnMainWindow();
  QDialog::showEvent(event);
}

}  // namespace stiffener::common
