// Open, Save, Save As and the recent-file entries over a real project file in a temporary folder,
// with scripted dialogs: what the case, the current file, the caption, the recent list, the dialog
// folder and the files on disk hold after each command and each failure.
#include "programs/common/file_commands.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "programs/common/project_file_error.h"
#include "stiffener/app/project_file.h"
#include "programs/common/tests/support/recording_recent_menu.h"
#include "programs/common/tests/support/temp_folder.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::ReadWholeFile;
using testing::TempFolder;

// The program's side: the session's case, read through a scratch record, plus a box being edited
// whose value is committed before a save.
class CaseHost : public common::FileCommandHost {
 public:
  explicit CaseHost(StiffenerSession& session) : session_(session) {}
  void readScratch(const std::filesystem::path& path) override {
    scratch_ = session_.record;
    ReadProjectFile(path, scratch_);
  }
  void adoptScratch() override { CopySavedFields(scratch_, session_.record); }
  void showAfterRead() override { ++refreshes; }
  bool commitEdits() override {
    ++commits;
    if (editedSpan) session_.record.l = *editedSpan;
    editedSpan.reset();
    return commitSucceeds;
  }
  std::string projectText() override { return ProjectFileText(session_.record); }
  void setCaption(const std::string& text) override { caption = text; }

  std::optional<double> editedSpan;  // a span typed into its box and not yet committed
  bool commitSucceeds = true;
  int refreshes = 0;
  int commits = 0;
  std::string caption = "TAVRO: New File";

 private:
  StiffenerSession& session_;
  StiffenerCase scratch_;
};

common::ProgramIdentity Tavro() { return {"TAVRO", "TAVRO", "tavro", "tavro.html", {"tai", "tao"}}; }

// One run of the program: session, host and commands; the settings store outlives it.
struct ProgramRun {
  explicit ProgramRun(platform::SettingsStore& store, const std::string& appFolder)
      : recent(store, "TAVRO"), host(session) {
    SetDefaults(session.record);
    session.record.fyp = 355;
    session.record.fys = 355;
    session.record.A = 2748;
    session.AppFolder = appFolder;
    session.DialogFolder = appFolder;
    ports.fileDialogs = &dialogs;
    ports.notifier = &notifier;
    commands.emplace(Tavro(), host, recent, menu, ports, session.CurrentFile, session.DialogFolder);
    commands->showRecentFiles();
  }
  StiffenerSession session;
  common::RecentFileList recent;
  testing::RecordingRecentMenu menu;
  CaseHost host;
  platform::ScriptedFileDialogs dialogs;
  platform::RecordingNotifier notifier;
  platform::ProgramPorts ports;
  std::optional<common::FileCommands> commands;
};

class FileCommandsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::MemorySettingsStore store;
  ProgramRun run{store, folder.file("bin")};

  // A project file on disk holding the default case with another span and project name.
  std::string projectFile(const std::string& name, double span, const std::string& project = "Saved") {
    StiffenerCase c = run.session.record;
    c.l = span;
    c.project = project;
    return folder.write(name, ProjectFileText(c));
  }
  StiffenerCase& record() { return run.session.record; }
  const std::string& currentFile() { return run.session.CurrentFile; }
};

TEST_F(FileCommandsTest, OpenShowsTheProjectDialogInTheDialogFolder) {
  run.dialogs.answerCancel();
  run.commands->open();
  ASSERT_EQ(run.dialogs.shown().size(), 1u);
  const auto& shown = run.dialogs.shown()[0];
  EXPECT_EQ(shown.kind, platform::ScriptedFileDialogs::Kind::Open);
  EXPECT_EQ(shown.request.startFolder, folder.file("bin"));
  EXPECT_EQ(shown.request.nameFilter, "TAVRO files (*.tavro)");
  EXPECT_EQ(shown.request.defaultSuffix, "tavro");
}

TEST_F(FileCommandsTest, CancelledOpenChangesNothing) {
  run.dialogs.answerCancel();
  run.commands->open();
  EXPECT_EQ(currentFile(), "New File");
  EXPECT_EQ(run.host.refreshes, 0);
  EXPECT_TRUE(run.notifier.messages.empty());
  EXPECT_EQ(store.size(), 0u);
}

TEST_F(FileCommandsTest, OpenReadsTheWholeCaseThenRefreshes) {
  const std::string path = projectFile("a.tavro", 4500, "Jacket");
  run.dialogs.answer(path);
  run.commands->open();
  EXPECT_EQ(record().l, 4500);
  EXPECT_EQ(record().project, "Jacket");
  EXPECT_EQ(currentFile(), path);
  EXPECT_EQ(run.host.caption, "TAVRO: " + path);
  EXPECT_EQ(run.session.DialogFolder, folder.path().string());
  EXPECT_EQ(run.host.refreshes, 1);
  EXPECT_EQ(run.recent.stored(1), path);
  EXPECT_EQ(run.menu.captions[1], "1. " + path);
  EXPECT_TRUE(run.notifier.messages.empty());
}

TEST_F(FileCommandsTest, ReopeningTheOpenFileRereadsItAndLeavesTheRecentList) {
  const std::string a = projectFile("a.tavro", 4500);
  const std::string b = projectFile("b.tavro", 5000);
  run.dialogs.answer(a);
  run.commands->open();
  run.dialogs.answer(b);
  run.commands->open();
  record().l = 1;  // changed in the window since
  run.dialogs.answer(b);
  run.commands->open();
  EXPECT_EQ(record().l, 5000);
  EXPECT_EQ(run.recent.stored(1), b);
  EXPECT_EQ(run.recent.stored(2), a);
  EXPECT_EQ(run.host.refreshes, 3);
}

struct BadOpen {
  const char* name;
  const char* contents;  // nullptr: no file at all
  const char* message;   // the start of the message, before the path
};

class FileCommandsBadOpen : public FileCommandsTest, public ::testing::WithParamInterface<BadOpen> {};

TEST_P(FileCommandsBadOpen, IsReportedAndLeavesEverythingAsItWas) {
  const std::string good = projectFile("good.tavro", 4500);
  run.dialogs.answer(good);
  run.commands->open();
  record().l = 3333;  // typed since
  const StiffenerCase before = record();

  const std::string bad = GetParam().contents ? folder.write("bad.tavro", GetParam().contents)
                                              : folder.file("missing.tavro");
  run.dialogs.answer(bad);
  run.commands->open();

  ASSERT_EQ(run.notifier.messages.size(), 1u);
  EXPECT_THAT(run.notifier.messages[0].text, StartsWith(std::string(GetParam().message) + bad));
  EXPECT_EQ(run.notifier.messages[0].icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(record().l, 3333);
  EXPECT_EQ(record().project, before.project);
  EXPECT_EQ(record().ProfileType, before.ProfileType);
  EXPECT_EQ(currentFile(), good);
  EXPECT_EQ(run.host.caption, "TAVRO: " + good);
  EXPECT_EQ(run.host.refreshes, 1);
  EXPECT_EQ(run.recent.stored(1), good);
  EXPECT_EQ(run.recent.stored(2), "");
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, FileCommandsBadOpen,
    ::testing::Values(BadOpen{"Missing", nullptr, "can't find file - "},
                      BadOpen{"Truncated", "\"P\"\r\n\"I\"\r\n2\r\n2\r\n0\r\n", "can't read file - "},
                      BadOpen{"NotANumber", "\"P\"\r\n\"I\"\r\nlots\r\n", "can't read file - "},
                      BadOpen{"Empty", "", "can't read file - "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, TruncatedFileMessageSaysWhere) {
  const std::string bad = folder.write("short.tavro", "\"P\"\r\n\"I\"\r\n2\r\n");
  run.dialogs.answer(bad);
  run.commands->open();
  ASSERT_EQ(run.notifier.texts().size(), 1u);
  EXPECT_THAT(run.notifier.texts()[0], HasSubstr("ends before value 4 of 44"));
}

TEST_F(FileCommandsTest, SaveOfANewCaseAsksForANameThenSavesInPlace) {
  const std::string path = folder.file("new.tavro");
  run.dialogs.answer(path);
  run.commands->save();
  ASSERT_EQ(run.dialogs.shown().size(), 1u);
  EXPECT_EQ(run.dialogs.shown()[0].kind, platform::ScriptedFileDialogs::Kind::Save);
  EXPECT_EQ(ReadWholeFile(path), ProjectFileText(record()));
  EXPECT_EQ(currentFile(), path);
  EXPECT_EQ(run.host.caption, "TAVRO: " + path);
  EXPECT_EQ(run.recent.stored(1), path);
  EXPECT_EQ(run.session.DialogFolder, folder.path().string());

  record().l = 4200;
  run.commands->save();
  EXPECT_EQ(run.dialogs.shown().size(), 1u) << "the second Save asked again";
  StiffenerCase back;
  ReadProjectFile(path, back);
  EXPECT_EQ(back.l, 4200);
  EXPECT_EQ(run.recent.stored(2), "") << "Save in place changed the recent list";
}

TEST_F(FileCommandsTest, SaveCommitsTheEditedBoxBeforeWriting) {
  const std::string path = folder.file("edited.tavro");
  run.host.editedSpan = 3900;
  run.dialogs.answer(path);
  run.commands->save();
  StiffenerCase back;
  ReadProjectFile(path, back);
  EXPECT_EQ(back.l, 3900);
  EXPECT_EQ(run.host.commits, 1);

  run.host.editedSpan = 4100;
  run.commands->saveAs();  // cancelled dialog: the box is still committed first
  EXPECT_EQ(record().l, 4100);
}

TEST_F(FileCommandsTest, ABoxThatRefusesItsTextStopsTheSave) {
  run.host.commitSucceeds = false;
  run.dialogs.answer(folder.file("never.tavro"));
  run.commands->save();
  EXPECT_TRUE(run.dialogs.shown().empty());
  EXPECT_FALSE(std::filesystem::exists(folder.file("never.tavro")));
}

TEST_F(FileCommandsTest, SaveNeverWritesOverABatchInputOrListing) {
  const std::string project = projectFile("p.tavro", 4500);
  run.dialogs.answer(project);
  run.commands->open();
  for (const char* batch : {"cases.tai", "cases.tao"}) {
    const std::string batchFile = folder.write(batch, "\"Batch\",0,355,355,210000,1.15\r\n");
    run.session.CurrentFile = batchFile;  // as the database commands leave it
    run.dialogs.answerCancel();
    run.commands->save();
    EXPECT_EQ(run.dialogs.shown().back().kind, platform::ScriptedFileDialogs::Kind::Save) << batch;
    EXPECT_EQ(ReadWholeFile(batchFile), "\"Batch\",0,355,355,210000,1.15\r\n") << batch;
    EXPECT_EQ(currentFile(), batchFile);
  }
  // Even a batch file that was once opened as a project is not overwritten by Save.
  const std::string odd = folder.write("odd.TAI", ProjectFileText(record()));
  run.dialogs.answer(odd);
  run.commands->open();
  const std::string before = ReadWholeFile(odd);
  record().l = 1234;
  run.dialogs.answerCancel();
  run.commands->save();
  EXPECT_EQ(ReadWholeFile(odd), before);
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedAndChangesNothing) {
  const std::string nowhere = (folder.path() / "no-such-folder" / "x.tavro").string();
  run.dialogs.answer(nowhere);
  run.commands->save();
  ASSERT_EQ(run.notifier.messages.size(), 1u);
  EXPECT_THAT(run.notifier.texts()[0], StartsWith("can't save file - " + nowhere));
  EXPECT_EQ(currentFile(), "New File");
  EXPECT_EQ(run.host.caption, "TAVRO: New File");
  EXPECT_EQ(run.recent.stored(1), "");

  run.dialogs.answer(nowhere);
  run.commands->saveAs();
  EXPECT_EQ(run.notifier.messages.size(), 2u);
  EXPECT_EQ(currentFile(), "New File");
}

// The message names the cause in words: the folder missing, a full disk (/dev/full fails every
// write for any user), no permission for the folder (not testable as root, who has every one).
TEST_F(FileCommandsTest, AFailedSaveNamesItsCause) {
  struct Case {
    std::string path;
    const char* cause;
  };
  std::vector<Case> cases = {
      {(folder.path() / "no-such-folder" / "x.tavro").string(), "The folder does not exist."},
      {"/dev/full", "The disk is full."},
  };
  const std::filesystem::path locked = folder.path() / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (geteuid() != 0) {
    cases.push_back({(locked / "x.tavro").string(), "There is no permission to write in the folder "});
  }
  for (const Case& c : cases) {
    run.notifier.messages.clear();
    run.dialogs.answer(c.path);
    run.commands->saveAs();
    ASSERT_EQ(run.notifier.messages.size(), 1u) << c.path;
    EXPECT_THAT(run.notifier.texts()[0], StartsWith("can't save file - " + c.path + "\n\n" + c.cause));
    EXPECT_EQ(currentFile(), "New File") << c.path;
  }
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the device is written in place, never replaced";
}

TEST_F(FileCommandsTest, AFailedSaveInPlaceKeepsTheOldFile) {
  const std::string path = folder.file("kept.tavro");
  run.dialogs.answer(path);
  run.commands->save();
  const std::string saved = ReadWholeFile(path);
  record().l = 5100;
  record().A = std::nan("");  // a value that could not be read back
  run.commands->save();
  ASSERT_EQ(run.notifier.messages.size(), 1u);
  EXPECT_THAT(run.notifier.texts()[0], StartsWith("can't save file - " + path));
  EXPECT_EQ(ReadWholeFile(path), saved);
}

TEST_F(FileCommandsTest, SaveAsUnderTheSameNameLeavesTheRecentList) {
  const std::string a = projectFile("a.tavro", 4500);
  const std::string b = projectFile("b.tavro", 4600);
  run.dialogs.answer(a);
  run.commands->open();
  run.dialogs.answer(b);
  run.commands->open();
  run.dialogs.answer(b);
  run.commands->saveAs();
  EXPECT_EQ(run.recent.stored(1), b);
  EXPECT_EQ(run.recent.stored(2), a);
  EXPECT_EQ(run.recent.stored(3), "");
  EXPECT_EQ(run.dialogs.shown().back().request.startFolder, folder.path().string());

  // Under the name listed second it goes to the top and stays listed below as well.
  run.dialogs.answer(a);
  run.commands->saveAs();
  EXPECT_EQ(run.recent.stored(1), a);
  EXPECT_EQ(run.recent.stored(2), b);
  EXPECT_EQ(run.recent.stored(3), a);
  EXPECT_EQ(currentFile(), a);
}

TEST_F(FileCommandsTest, ARecentEntryOpensItsFileAndMovesToTheTop) {
  std::filesystem::create_directory(folder.path() / "R&D");
  const std::string a = projectFile("R&D/a.tavro", 4500);
  const std::string b = projectFile("b.tavro", 4600);
  for (const auto& path : {a, b}) {
    run.dialogs.answer(path);
    run.commands->open();
  }
  run.commands->openRecent(2);
  EXPECT_EQ(record().l, 4500);
  EXPECT_EQ(currentFile(), a);
  EXPECT_EQ(run.session.DialogFolder, (folder.path() / "R&D").string());
  EXPECT_EQ(run.menu.captions[1], "1. " + a);
  EXPECT_EQ(run.menu.captions[2], "2. " + b);
  EXPECT_EQ(run.host.refreshes, 3);

  run.commands->openRecent(3);  // no such entry
  run.commands->openRecent(0);
  EXPECT_EQ(run.host.refreshes, 3);
}

TEST_F(FileCommandsTest, ARecentEntryWhoseFileWasDeletedIsReportedWithItsPath) {
  const std::string a = projectFile("a.tavro", 4500);
  const std::string b = projectFile("b.tavro", 4600);
  for (const auto& path : {a, b}) {
    run.dialogs.answer(path);
    run.commands->open();
  }
  std::filesystem::remove(a);
  run.commands->openRecent(2);
  EXPECT_THAT(run.notifier.texts(), ElementsAre("can't find file - " + a));
  EXPECT_EQ(currentFile(), b);
  EXPECT_EQ(record().l, 4600);
  EXPECT_EQ(run.recent.stored(1), b);  // listed as before, still listed
  EXPECT_EQ(run.recent.stored(2), a);
}

TEST_F(FileCommandsTest, ACaseSurvivesSaveQuitStartAndOpen) {
  const std::string path = folder.file("survivor.tavro");
  record().t = static_cast<double>(20.1f);
  record().Sigx2 = -87.6f;
  record().project = "Survivor";
  const StiffenerCase saved = record();
  run.dialogs.answer(path);
  run.commands->save();

  ProgramRun next(store, folder.file("bin"));  // the next start, with the same settings store
  EXPECT_EQ(next.menu.captions[1], "1. " + path);
  next.commands->openRecent(1);
  EXPECT_EQ(next.session.record.t, saved.t);
  EXPECT_EQ(next.session.record.Sigx2, saved.Sigx2);
  EXPECT_EQ(next.session.record.project, "Survivor");
  EXPECT_EQ(ProjectFileText(next.session.record), ProjectFileText(saved));
  EXPECT_EQ(next.session.CurrentFile, path);
}

}  // namespace
}  // namespace stiffener
