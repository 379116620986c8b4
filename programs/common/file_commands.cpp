#include "programs/common/file_commands.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ports/file_dialogs.h"
#include "platform/core/ports/notifier.h"
#include "programs/common/atomic_save.h"
#include "programs/common/project_file_error.h"

namespace stiffener::common {

namespace {

std::string folderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

std::string lowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

}  // namespace

FileCommands::FileCommands(ProgramIdentity identity, FileCommandHost& host, RecentFileList& recent,
                           RecentFileMenu& menu, const platform::ProgramPorts& ports,
                           std::string& currentFile, std::string& dialogFolder)
    : identity_(std::move(identity)),
      host_(host),
      recent_(recent),
      menu_(menu),
      ports_(ports),
      currentFile_(currentFile),
      dialogFolder_(dialogFolder) {}

void FileCommands::message(const std::string& text) {
  if (ports_.notifier) ports_.notifier->show(text, platform::MessageIcon::Exclamation);
}

platform::FileDialogRequest FileCommands::dialogRequest(const std::string& title,
                                                       const std::string& startFolder) const {
  platform::FileDialogRequest request;
  request.title = title;
  request.startFolder = startFolder;
  request.nameFilter = identity_.name + " files (*." + identity_.projectExtension + ")";
  request.defaultSuffix = identity_.projectExtension;
  return request;
}

bool FileCommands::savesInPlace() const {
  if (currentFile_.empty() || currentFile_ != projectFile_) return false;
  const std::string ext = lowerExtension(currentFile_);
  return std::none_of(identity_.batchExtensions.begin(), identity_.batchExtensions.end(),
                      [&](const std::string& batch) { return ext == batch; });
}

bool FileCommands::readIntoCase(const std::string& path) {
  try {
    host_.readScratch(path);
  } catch (const ProjectFileError& e) {
    if (e.kind() == ProjectFileError::Kind::MissingFile) {
      message("can't find file - " + path);
    } else {
      message("can't read file - " + path + "\n\n" + e.what());
    }
    return false;
  }
  host_.adoptScratch();
  currentFile_ = path;
  projectFile_ = path;
  host_.setCaption(captionFor(currentFile_));
  return true;
}

bool FileCommands::writeTo(const std::string& path) {
  std::string text;
  try {
    text = host_.projectText();
  } catch (const std::exception& e) {
    message("can't save file - " + path + "\n\n" + e.what());
    return false;
  }
  if (auto failure = SaveFileAtomically(path, text)) {
    message("can't save file - " + path + "\n\n" + *failure);
    return false;
  }
  currentFile_ = path;
  projectFile_ = path;
  host_.setCaption(captionFor(currentFile_));
  return true;
}

void FileCommands::afterDialog(const std::string& chosen) {
  dialogFolder_ = folderOf(chosen);
  lastDialogFolder_ = dialogFolder_;
}

void FileCommands::open() {
  const auto chosen = ports_.fileDialogs->openFile(dialogRequest("Open", dialogFolder_));
  if (!chosen) return;
  const bool sameFile = *chosen == currentFile_;
  if (!readIntoCase(*chosen)) return;
  afterDialog(*chosen);
  if (!sameFile) {
    recent_.addOpened(currentFile_);
    recent_.show(menu_);
  }
  host_.showAfterRead();
}

void FileCommands::openRecent(int index) {
  const auto path = recent_.entry(index);
  if (!path) return;
  const bool sameFile = *path == currentFile_;
  if (!readIntoCase(*path)) return;
  if (!sameFile) {
    recent_.moveToTop(*path, index);
    recent_.show(menu_);
  }
  dialogFolder_ = folderOf(*path);
  host_.showAfterRead();
}

void FileCommands::save() {
  if (!host_.commitEdits()) return;
  if (savesInPlace()) {
    writeTo(currentFile_);
    return;
  }
  // A new case, or a batch file or listing that must not be overwritten: ask for a name. The
  // dialog starts where it was last left.
  const std::string start = lastDialogFolder_.empty() ? dialogFolder_ : lastDialogFolder_;
  const auto chosen = ports_.fileDialogs->saveFile(dialogRequest("Save", start));
  if (!chosen) return;
  if (!writeTo(*chosen)) return;
  afterDialog(*chosen);
  recent_.addSaved(*chosen);
  recent_.show(menu_);
}

void FileCommands::saveAs() {
  if (!host_.commitEdits()) return;
  const auto chosen = ports_.fileDialogs->saveFile(dialogRequest("Save As", dialogFolder_));
  if (!chosen) return;
  const bool sameFile = *chosen == currentFile_;
  if (!writeTo(*chosen)) return;
  afterDialog(*chosen);
  if (!sameFile) {
    recent_.addSaved(*chosen);
    recent_.show(menu_);
  }
}

void FileCommands::showRecentFiles() { recent_.show(menu_); }

}  // namespace stiffener::common
