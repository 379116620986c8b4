#include "platform/qt/system_decimal.h"

#include <QLocale>

namespace platform {

SystemDecimalFormatter systemDecimalFormatter() {
  return [] { return QLocale::system().toString(1.1, 'f', 1).toStdString(); };
}

}  // namespace platform
