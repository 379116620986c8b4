#include "platform/qt/qt_notifier.h"

#include <QMessageBox>

namespace platform {

QtNotifier::QtNotifier(QString programName, QWidget* parent)
    : programName_(std::move(programName)), parent_(parent) {}

void QtNotifier::show(std::string_view text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
                  programName_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace platform
