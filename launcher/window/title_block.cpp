#include "launcher/window/title_block.h"

#include <cmath>

#include <QLabel>

#include "launcher/window/launcher_fonts.h"

namespace launcher {

namespace {

const QColor kBlockBack(128, 255, 128);
const QColor kNameColour(255, 0, 0);

struct TitleLabel {
  const char* name;
  const char* text;
  TwipsRect place;  // in pic2, twips
  bool isName;      // the suite's name: larger, red
  bool centred;     // kept centred across the block
};

constexpr TitleLabel kTitleLabels[] = {
    {"pr21", "KALDUR - NORSOK ", {360, 90, 8055, 675}, true, true},
    {"pr23", "Stability control of Plates, Stiffeners and Girders", {1170, 900, 6480, 345}, false, true},
    {"Label1", "according to", {1035, 1215, 6480, 345}, false, false},
    {"Label2", "NORSOK, N-004 Rev 1 Dec 98, incl updates to 2000-11-10", {405, 1620, 7785, 345}, false, false},
};

// Line2, from (315, 720) to (8190, 720), two pixels wide: drawn as a thin bar over the labels, so
// the name's label cannot hide it.
constexpr TwipsRect kLine2{315, 720, 8190 - 315, 0};
constexpr int kLineWidth = 2;

void setBack(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

TitleBlock::TitleBlock(const ScreenMetrics& screen, QWidget* parent) : QWidget(parent) {
  setObjectName("pic2");
  setBack(*this, kBlockBack);
  for (const TitleLabel& row : kTitleLabels) {
    auto* label = new QLabel(QString::fromUtf8(row.text), this);
    label->setObjectName(row.name);
    // Centred across, and from the top as the labels of the design are.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(row.isName ? LauncherFont(kArial, 24) : LauncherFont(kMsSansSerif, 12));
    setBack(*label, kBlockBack);
    if (row.isName) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, kNameColour);
      label->setPalette(palette);
    }
    const PixelRect r = ToPixels(row.place, screen);
    label->setGeometry(r.left, r.top, r.width, r.height);
    if (row.centred) centred_.push_back(label);
  }
  auto* line = new QWidget(this);
  line->setObjectName("Line2");
  setBack(*line, palette().color(QPalette::WindowText));
  const PixelRect r = ToPixels(kLine2, screen);
  line->setGeometry(r.left, r.top - kLineWidth / 2, r.width, kLineWidth);
  line->raise();
}

void TitleBlock::centreTitles() {
  for (QLabel* label : centred_) {
    const int left = static_cast<int>(std::nearbyint((width() - label->width()) / 2.0));
    label->move(left, label->y());
  }
}

// The block's width is fixed once it is placed, so the titles are centred whenever it is sized.
void TitleBlock::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  centreTitles();
}

}  // namespace launcher
