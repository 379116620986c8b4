#include "stiffener/profiles/dialog/profile_dialog.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_view_port.h"

namespace profiles {

namespace {

QLabel* valueLabel(const std::string& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(name));
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-8.888E+88")));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// The program ties each box to its case field (NumericField::configure) after the build.
QLineEdit* numberBox(const std::string& name, QWidget* parent) {
  auto* box = new platform::NumericField(parent);
  box->setObjectName(QString::fromStdString(name));
  box->setAlignment(Qt::AlignRight);
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("88888.88")) + 12);
  return box;
}

QWidget* buildFrame(const FormFrame& frame, QWidget* parent) {
  QWidget* group = frame.caption.empty() ? new QWidget(parent)
                                         : new QGroupBox(QString::fromStdString(frame.caption), parent);
  group->setObjectName(QString::fromStdString(frame.name));
  auto* grid = new QGridLayout(group);
  if (frame.caption.empty()) grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  for (const FormRow& r : frame.rows) {
    switch (r.kind) {
      case FormRow::Kind::Heading:
        grid->addWidget(new QLabel(QString::fromStdString(r.caption), group), row, 0, 1, 4);
        break;
      case FormRow::Kind::Separator: {
        auto* line = new QFrame(group);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(line, row, 0, 1, 4);
        break;
      }
      case FormRow::Kind::Option: {
        auto* option = new QRadioButton(QString::fromStdString(r.caption), group);
        option->setObjectName(QString::fromStdString(r.control));
        if (!r.toolTip.empty()) option->setToolTip(QString::fromStdString(r.toolTip));
        grid->addWidget(option, row, 0, 1, 4);
        break;
      }
      case FormRow::Kind::Note: {
        auto* note = new QLabel(QString::fromStdString(r.caption), group);
        note->setObjectName(QString::fromStdString(r.control));
        note->setWordWrap(true);
        grid->addWidget(note, row, 0, 1, 4);
        break;
      }
      case FormRow::Kind::Value:
        if (!r.caption.empty()) grid->addWidget(new QLabel(QString::fromStdString(r.caption), group), row, 0);
        if (!r.subCaption.empty()) grid->addWidget(new QLabel(QString::fromStdString(r.subCaption), group), row, 1);
        if (r.box)
          grid->addWidget(numberBox(r.control, group), row, 2);
        else
          grid->addWidget(valueLabel(r.control, group), row, 2);
        if (!r.unit.empty()) grid->addWidget(new QLabel(QString::fromStdString(r.unit), group), row, 3);
        break;
    }
    ++row;
  }
  grid->setColumnStretch(2, 1);
  return group;
}

// Runs a handler of the program; a failure inside it must not escape into the event loop.
template <class Handler, class... Args>
void runHandler(const Handler& handler, Args&&... args) {
  if (!handler) return;
  try {
    handler(std::forward<Args>(args)...);
  } catch (const std::exception&) {
    // The program's handlers report their own failures; nothing more is known here.
  }
}

}  // namespace

ProfileDialog::ProfileDialog(const ProfileForm& form, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromStdString(form.name));
  setWindowTitle(QString::fromStdString(form.caption));

  // Upper band: the sketch, and on its right the OK button above the catalogue list.
  sketch_ = new platform::PictureBox(this);
  sketch_->setObjectName(QStringLiteral("pic1"));
  sketch_->setMinimumSize(280, 210);
  const SectionSketch sketch = form.sketch;
  sketch_->setPaintHandler([sketch](platform::DrawTarget& target) {
    // x 0 to 100 to the right, y 0 to 75 upwards.
    target.setScale(0, 75, 100, 0);
    if (sketch) sketch(target, 2, 2);
  });

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("Command1"));
  // Enter in a box is the box's own step, never a press of the OK button.
  ok_->setAutoDefault(false);
  ok_->setDefault(false);
  connect(ok_, &QPushButton::clicked, this, [this] { runHandler(onOk); });

  auto* side = new QVBoxLayout;
  side->addWidget(ok_);
  if (form.catalogueList) {
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("cbo"));
    list_->setEditable(false);
    list_->setMinimumContentsLength(18);
    // Only the user's choice runs the list step; fills and selections from code are silent.
    connect(list_, &QComboBox::activated, this, [this](int index) { runHandler(onListPicked, index); });
    side->addWidget(list_);
  }
  side->addStretch(1);

  auto* upper = new QHBoxLayout;
  upper->addWidget(sketch_, 1);
  upper->addLayout(side);

  // Lower part: the outer frame with the form's frames, in the slim layout on its panel.
  const bool slim = form.layout == ProfileDialogLayout::Slim;
  if (slim || !form.outerCaption.empty()) {
    auto* group = new QGroupBox(QString::fromStdString(form.outerCaption), this);
    if (form.outerCaptionBold) {
      QFont bold = group->font();
      bold.setBold(true);
      group->setFont(bold);
    }
    outer_ = group;
  } else {
    auto* plain = new QFrame(this);
    plain->setFrameShape(QFrame::NoFrame);
    outer_ = plain;
  }
  outer_->setObjectName(QStringLiteral("fr21"));
  QWidget* holder = outer_;
  if (slim) {
    auto* panelLayout = new QVBoxLayout(outer_);
    auto* panel = new QWidget(outer_);
    panel->setObjectName(QStringLiteral("pic2"));
    panelLayout->addWidget(panel);
    holder = panel;
  }
  auto* frames = new QGridLayout(holder);
  if (!slim && form.outerCaption.empty()) frames->setContentsMargins(0, 0, 0, 0);
  QFont regular = font();
  regular.setBold(false);  // set explicitly, so that the frames do not inherit the bold caption
  for (const FormFrame& frame : form.frames) {
    QWidget* built = buildFrame(frame, holder);
    if (form.outerCaptionBold) built->setFont(regular);
    // The slim layout's two columns start at the same row; the shorter one does not stretch.
    frames->addWidget(built, frame.row, frame.column, 1, frame.columnSpan, slim ? Qt::AlignTop : Qt::Alignment());
  }

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(upper);
  whole->addWidget(outer_);

  if (form.widthOverFrame > 0) {
    // The outer frame spans the dialog's contents, so the widening goes into the side margins:
    // the dialog becomes widthOverFrame times the frame's width, with the frame's left edge at
    // 0.02 times the new width and the rest of the widening on the right.
    const QMargins margins = whole->contentsMargins();
    const int frameWidth = whole->sizeHint().width() - margins.left() - margins.right();
    const int width = static_cast<int>(std::lround(form.widthOverFrame * frameWidth));
    const int left = static_cast<int>(std::lround(0.02 * width));
    whole->setContentsMargins(left, margins.top(), std::max(0, width - frameWidth - left), margins.bottom());
  }

  view_ = std::make_unique<platform::QtViewPort>(this);
}

ProfileDialog::~ProfileDialog() = default;

QLineEdit* ProfileDialog::box(std::string_view name) const {
  return findChild<QLineEdit*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void ProfileDialog::centreOver(const QWidget& window) {
  adjustSize();
  const QRect main = window.frameGeometry();
  const QRect own = frameGeometry();
  move(main.left() + main.width() / 2 - own.width() / 2, main.top() + main.height() / 2 - own.height() / 2);
}

}  // namespace profiles
