#include "launcher/window/launcher_window.h"

#include <algorithm>

#include <QDir>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

#include "launcher/window/launcher_fonts.h"
#include "launcher/window/launcher_pictures.h"
#include "launcher/window/title_block.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/program_starter.h"

namespace launcher {

namespace {

constexpr const char* kCaption = "KALDUR-NORSOK";
constexpr TwipsRect kDesignWindow{135, 510, 14880, 9915};
constexpr TwipsRect kPic1{315, 90, 11115, 9090};
constexpr TwipsRect kPic2{1305, 405, 8595, 2745};
const QColor kPanelBack(192, 255, 192);

// The buttons' graphical style: a flat blue face with a raised border that sinks when pressed,
// and a dark border on the button with the focus.
constexpr const char* kButtonStyle =
    "QToolButton { background-color: rgb(128, 128, 255); color: black;"
    " border: 2px outset rgb(170, 170, 255); padding: 2px; }"
    "QToolButton:focus { border: 2px solid black; }"
    "QToolButton:pressed { border: 2px inset rgb(90, 90, 200); }";

void place(QWidget& widget, const TwipsRect& twips, const ScreenMetrics& screen) {
  const PixelRect r = ToPixels(twips, screen);
  widget.setGeometry(r.left, r.top, r.width, r.height);
}

}  // namespace

ScreenMetrics MetricsOf(const QScreen& screen) {
  const QRect area = screen.geometry();
  constexpr double kTwipsPerInch = 1440.0;
  return {area.x(), area.y(), area.width(), area.height(), kTwipsPerInch / screen.logicalDotsPerInchX(),
          kTwipsPerInch / screen.logicalDotsPerInchY()};
}

LauncherWindow::LauncherWindow(platform::ProgramPorts ports, QString appFolder, ScreenMetrics screen,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ports_(ports),
      appFolder_(std::move(appFolder)),
      screen_(screen) {
  setObjectName("KALDUR_Norsok");
  setWindowTitle(kCaption);
  setWindowIcon(LauncherIcon());
  InstallLauncherFonts();
  // The window's own ground stays the system's (the colour of its menus and dialogs).
  const PixelRect design = ToPixels(kDesignWindow, screen_);
  setGeometry(screen_.left + design.left, screen_.top + design.top, design.width, design.height);

  pic1_ = new QWidget(this);
  pic1_->setObjectName("pic1");
  QPalette panel = pic1_->palette();
  panel.setColor(QPalette::Window, kPanelBack);
  pic1_->setPalette(panel);
  pic1_->setAutoFillBackground(true);
  place(*pic1_, kPic1, screen_);

  pic2_ = new TitleBlock(screen_, pic1_);
  place(*pic2_, kPic2, screen_);

  for (const LauncherButton& row : kLauncherButtons) buttons_.push_back(buildButton(row));
}

QToolButton* LauncherWindow::buildButton(const LauncherButton& row) {
  auto* button = new QToolButton(pic1_);
  button->setObjectName(row.name);
  button->setText(QString::fromUtf8(row.caption));
  button->setFont(LauncherFont(kMsSansSerif, row.fontSize));
  button->setStyleSheet(kButtonStyle);
  button->setFocusPolicy(Qt::StrongFocus);
  place(*button, row.place, screen_);
  if (row.picture != ButtonPicture::None) {
    // The picture fills the face above the caption.
    const int captionHeight = button->fontMetrics().height();
    const int side = std::max(16, std::min(button->width() - 16, button->height() - captionHeight - 16));
    button->setIcon(QIcon(ButtonPixmap(row.picture, side)));
    button->setIconSize(QSize(side, side));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  } else {
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  if (QLatin1String(row.name) == QLatin1String(kDefaultButton)) defaultButton_ = button;
  connect(button, &QToolButton::clicked, this, [this, &row] { buttonClicked(row); });
  return button;
}

void LauncherWindow::showAndActivate() {
  show();
  activate();
  activateWindow();
  defaultButton_->setFocus(Qt::OtherFocusReason);
}

void LauncherWindow::activate() {
  // The window manager's frame is known once the window is shown: the outer size includes it.
  const QSize frame = frameGeometry().size() - size();
  const bool normal = (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0;
  layout_ = ComputeActivationLayout(screen_, normal, frameGeometry().width(), frameGeometry().height(),
                                    pic1_->width(), pic1_->height());
  const PixelRect& w = layout_.window;
  if (normal) setFixedSize(w.width - frame.width(), w.height - frame.height());
  move(w.left, w.top);
  setWindowTitle(kCaption);
  pic1_->move(layout_.pic1Left, layout_.pic1Top);
}

std::string LauncherWindow::programPath(const char* program) const {
  const QDir folder(appFolder_);
  return QDir::cleanPath(folder.absoluteFilePath(QString::fromLatin1(program))).toStdString();
}

void LauncherWindow::buttonClicked(const LauncherButton& row) {
  if (row.program != nullptr && !startProgram(row.program)) return;
  close();
}

// The program is started from the program folder by its absolute path, never looked up through
// the search path or the current folder. It keeps the launcher's current folder as its own.
bool LauncherWindow::startProgram(const char* program) {
  const std::string path = programPath(program);
  std::string reason;
  if (ports_.programStarter != nullptr &&
      ports_.programStarter->start(path, QDir::currentPath().toStdString(), reason)) {
    return true;
  }
  if (ports_.notifier != nullptr) {
    ports_.notifier->show("can't start program - " + path + (reason.empty() ? "" : "\n\n" + reason),
                          platform::MessageIcon::Exclamation);
  }
  return false;
}

// Enter clicks the button that has the focus, and DURVA when no button has it.
void LauncherWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  QToolButton* target = defaultButton_;
  for (QToolButton* button : buttons_) {
    if (button->hasFocus()) target = button;
  }
  target->click();
}

}  // namespace launcher
