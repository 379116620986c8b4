#include "platform/qt/qt_file_dialogs.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace platform {

namespace {

// Qt's own file dialog (the one used where the desktop gives no native dialog) opens narrow, with
// its Size, Type and Date Modified columns cut to "209...tes" and "31 Dec...:02:47". When it is
// shown, it is made wide enough for every column, and the three detail columns follow their
// contents. A native dialog has no such widgets and is left as the desktop gives it.
class DetailColumnsFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QFileDialog*>(watched)) fit(*dialog);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void fit(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr || dialog.testAttribute(Qt::WA_DontShowOnScreen)) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Room for a name of 40 characters beside the three detail columns and the sidebar.
    const QFontMetrics metrics = details->fontMetrics();
    const int wanted = metrics.averageCharWidth() * (40 + 12 + 16 + 24) + 220;
    QSize size(std::max(dialog.width(), wanted), std::max(dialog.height(), wanted * 11 / 20));
    const QRect available = dialog.screen() ? dialog.screen()->availableGeometry() : QRect();
    if (available.isValid()) size = size.boundedTo(available.size());
    dialog.resize(size);
    // Centred again over the window that opened it, inside the screen.
    const QWidget* over = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QRect placed(QPoint(0, 0), dialog.frameGeometry().size());
    placed.moveCenter(over ? over->frameGeometry().center() : available.center());
    if (available.isValid()) {
      placed.moveLeft(std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() - placed.width())));
      placed.moveTop(std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() - placed.height())));
    }
    dialog.move(placed.topLeft());
  }
};

}  // namespace

std::optional<std::string> QtFileDialogs::openFile(const FileDialogRequest& request) {
  return run(request, false);
}

std::optional<std::string> QtFileDialogs::saveFile(const FileDialogRequest& request) {
  return run(request, true);
}

std::optional<std::string> QtFileDialogs::run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent_, QString::fromStdString(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.nameFilter.empty()) dialog.setNameFilter(QString::fromStdString(request.nameFilter));
  if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
  if (!request.startFolder.empty()) {
    const QString folder = QString::fromStdString(request.startFolder);
    if (QFileInfo(folder).isDir()) dialog.setDirectory(folder);
  }
  if (!request.initialName.empty()) dialog.selectFile(QString::fromStdString(request.initialName));
  DetailColumnsFitter fitter;
  dialog.installEventFilter(&fitter);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QDir::cleanPath(QFileInfo(chosen.front()).absoluteFilePath()).toStdString();
}

}  // namespace platform
