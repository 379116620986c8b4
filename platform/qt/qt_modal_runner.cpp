#include "platform/qt/qt_modal_runner.h"

#include <QDialog>

namespace platform {

int QtModalRunner::run(QDialog& dialog) {
  dialog.setWindowModality(Qt::WindowModal);
  return dialog.exec();
}

}  // namespace platform
