#include "programs/common/main_window_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace stiffener::common {

void SizeAndCentreAtStart(QWidget& window, QSize outer) {
  if (window.windowState() != Qt::WindowNoState) return;
  window.resize(outer);
  if (QScreen* s = window.screen()) {
    const QRect area = s->geometry();
    window.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
  }
}

QSize TakeOffWindowFrame(QWidget& window, QSize outer) {
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  if (window.windowState() == Qt::WindowNoState && !frame.isEmpty() && frame != QSize(0, 0)) {
    window.resize(outer - frame);
  }
  return outer - frame;
}

void EndProgramOnClose(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}

}  // namespace stiffener::common
