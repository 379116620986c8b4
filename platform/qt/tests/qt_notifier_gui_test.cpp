#include "platform/qt/qt_notifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/system_decimal.h"

namespace platform {
namespace {

struct SeenBox {
  bool shown = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Shows a message and reads the box while it is open, then presses OK.
SeenBox showAndRead(QtNotifier& notifier, const char* text, MessageIcon icon) {
  SeenBox seen;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      box->button(QMessageBox::Ok)->click();
    }
  });
  notifier.show(text, icon);
  return seen;
}

TEST(QtNotifier, ShowsAModalMessageWithOkOnlyUnderTheProgramsName) {
  QtNotifier notifier("TAVRO");
  struct Case {
    MessageIcon icon;
    QMessageBox::Icon expected;
  };
  for (const Case& c : {Case{MessageIcon::Exclamation, QMessageBox::Warning},
                        Case{MessageIcon::Information, QMessageBox::Information}}) {
    const SeenBox seen = showAndRead(notifier, " 0.1 <= t ", c.icon);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "TAVRO");
    EXPECT_EQ(seen.text, " 0.1 <= t ");
    EXPECT_EQ(seen.icon, c.expected);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
}

TEST(SystemDecimalFormatter, WritesOnePointOneWithTheSystemsSeparator) {
  const std::string text = systemDecimalFormatter()();
  EXPECT_EQ(text, "1" + QLocale::system().decimalPoint().toStdString() + "1");
}

}  // namespace
}  // namespace platform
