#include "platform/qt/qt_clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace platform {

std::string QtClock::shortDate() const {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

int QtClock::hour() const { return QTime::currentTime().hour(); }

int QtClock::minute() const { return QTime::currentTime().minute(); }

}  // namespace platform
