#include "platform/qt/tab_order.h"

#include <cstddef>

#include <QWidget>

namespace platform {

void ChainTabOrder(std::initializer_list<QWidget*> order) {
  QWidget* const* controls = order.begin();
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace platform
