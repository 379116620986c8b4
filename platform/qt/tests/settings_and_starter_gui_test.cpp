// The settings store on disk (what the next run of a program finds) and the program starter.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt/qt_program_starter.h"
#include "platform/qt/qt_settings_store.h"

namespace platform {
namespace {

TEST(QtSettingsStore, ValuesSurviveIntoTheNextRun) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string odd = "/home/eng/R&D [2]/Ålesund, \"deck\"\\x.tavro";
  {
    QtSettingsStore store(folder.path());
    store.setValue("TAVRO", "Recent Files", "RecentFile1", odd);
    store.setValue("DURVA", "Recent Files", "RecentFile1", "/g.durva");
  }
  QtSettingsStore next(folder.path());
  EXPECT_EQ(next.value("TAVRO", "Recent Files", "RecentFile1"), odd);
  EXPECT_EQ(next.value("DURVA", "Recent Files", "RecentFile1"), "/g.durva");
  EXPECT_EQ(next.value("TAVRO", "Recent Files", "RecentFile2"), std::nullopt);
  EXPECT_EQ(next.value("mainform", "Recent Files", "RecentFile1"), std::nullopt);
  EXPECT_TRUE(QFile::exists(next.fileOf("TAVRO")));
  EXPECT_NE(next.fileOf("TAVRO"), next.fileOf("DURVA"));
}

TEST(QtProgramStarter, RefusesWhatItCannotRun) {
  QTemporaryDir folder;
  QtProgramStarter starter;
  std::string reason;
  EXPECT_FALSE(starter.start(folder.filePath("kaldur-norsok").toStdString(), folder.path().toStdString(), reason));
  EXPECT_FALSE(reason.empty());
  reason.clear();
  EXPECT_FALSE(starter.start("kaldur-norsok", folder.path().toStdString(), reason));  // not absolute
  EXPECT_FALSE(reason.empty());
  // A file that is there but cannot be run.
  QFile plain(folder.filePath("notes"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("echo hello\n");
  plain.close();
  reason.clear();
  EXPECT_FALSE(starter.start(folder.filePath("notes").toStdString(), folder.path().toStdString(), reason));
}

TEST(QtProgramStarter, StartsAProgramDetached) {
  QTemporaryDir folder;
  QtProgramStarter starter;
  std::string reason;
  EXPECT_TRUE(starter.start("/bin/true", folder.path().toStdString(), reason)) << reason;
}

}  // namespace
}  // namespace platform
