// Qt's own open and save dialogs, as the user sees them where the desktop gives no native one:
// every column of the file list whole, the dialog over the window that opened it.
#include "platform/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform {
namespace {

// Qt's dialog keeps its history and column widths in the user's settings: the tests keep them in
// a folder of their own.
void KeepQtSettingsAway() {
  static QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

class FileDialogColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    KeepQtSettingsAway();
    ASSERT_TRUE(folder.isValid());
    // Names of the length project files have, and files of some kilobytes.
    for (const char* name : {"Platform deck stiffener row 12.tavro", "Girder A12 north.tavro", "p.tavro"}) {
      QFile file(QDir(folder.path()).filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(20912, 'x'));
    }
    window.resize(1024, 730);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Opens the dialog and runs `look` on it once its list shows the folder's files; then cancels.
  void whileOpen(bool save, const std::function<void(QFileDialog&)>& look) {
    bool looked = false;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      auto* details = dialog->findChild<QTreeView*>("treeView");
      const bool listed = details && details->model()->rowCount(details->rootIndex()) == 3;
      if (!listed && waited.elapsed() < 5000) return;
      poll.stop();
      look(*dialog);
      looked = true;
      dialog->reject();
    });
    poll.start(20);
    QtFileDialogs dialogs(&window);
    FileDialogRequest request{save ? "Save As" : "Open", folder.path().toStdString(), "TAVRO files (*.tavro)",
                              "tavro", ""};
    const auto chosen = save ? dialogs.saveFile(request) : dialogs.openFile(request);
    EXPECT_FALSE(chosen.has_value());  // a cancel is a cancel
    EXPECT_TRUE(looked);
  }

  QTemporaryDir folder;
  QWidget window;
};

void expectEveryColumnWhole(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>("treeView");
  ASSERT_NE(details, nullptr);
  ASSERT_EQ(details->model()->rowCount(details->rootIndex()), 3);
  QApplication::processEvents();
  const QHeaderView* header = details->header();
  const QAbstractItemView* view = details;  // the widest row of a column is asked of any item view
  int total = 0;
  for (int column = 0; column < 4; ++column) {
    // Name, Size, Type, Date Modified: wide enough for the header and every row.
    EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << "column " << column;
    EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "column " << column;
    total += header->sectionSize(column);
  }
  EXPECT_LE(total, details->viewport()->width()) << "the list needs a horizontal scroll";
}

TEST_F(FileDialogColumns, TheOpenDialogShowsNameSizeTypeAndDateWhole) {
  whileOpen(false, [&](QFileDialog& dialog) {
    expectEveryColumnWhole(dialog);
    // Over the window that opened it.
    EXPECT_TRUE(window.frameGeometry().contains(dialog.frameGeometry().center()));
  });
}

TEST_F(FileDialogColumns, TheSaveDialogShowsThemWholeToo) {
  whileOpen(true, expectEveryColumnWhole);
}

}  // namespace
}  // namespace platform
