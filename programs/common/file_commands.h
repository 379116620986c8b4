#pragma once
// The File menu's Open, Save, Save As and recent-file commands, shared by every program of the
// suite; each program supplies its own project file and window through FileCommandHost.
//
// Open reads into a scratch record: the case, the current file name and the recent list change
// only when the whole file was read. Saving commits the box being edited first, writes through a
// temporary file, and reports every failure. Save writes in place only over the project file that
// was last opened or saved here; while the current file is anything else ("New File", a batch
// input file, a result listing) it asks for a name.

#include <filesystem>
#include <string>

#include "platform/core/ports/file_dialogs.h"
#include "platform/core/ports/program_ports.h"
#include "programs/common/program_identity.h"
#include "programs/common/recent_file_list.h"

namespace stiffener::common {

// What the file commands need of the program's case and main window.
class FileCommandHost {
 public:
  virtual ~FileCommandHost() = default;
  // Reads a project file into a scratch record, leaving the case alone. Throws ProjectFileError.
  virtual void readScratch(const std::filesystem::path& path) = 0;
  // Puts the scratch record read last into the case.
  virtual void adoptScratch() = 0;
  // After a file was read into the case: sketches, grades, profile, boxes and the calculation.
  virtual void showAfterRead() = 0;
  // Commits the box being edited and recalculates when an input is newer than the results.
  // False when the box refused its text; the save then does not go on.
  virtual bool commitEdits() = 0;
  // The case in the project file's form.
  virtual std::string projectText() = 0;
  virtual void setCaption(const std::string& caption) = 0;
};

class FileCommands {
 public:
  // currentFile and dialogFolder are the program's own CurrentFile and DialogFolder; the ports
  // used are fileDialogs and notifier.
  FileCommands(ProgramIdentity identity, FileCommandHost& host, RecentFileList& recent,
               RecentFileMenu& menu, const platform::ProgramPorts& ports, std::string& currentFile,
               std::string& dialogFolder);

  void open();
  void save();
  void saveAs();
  void openRecent(int index);  // entry 1 to 4 of the recent-file menu
  void showRecentFiles();      // on activation of the main window

  // The window caption for a file: "TAVRO: /home/a/b.tavro".
  std::string captionFor(const std::string& file) const { return identity_.name + ": " + file; }
  // True when Save writes to the current file without asking.
  bool savesInPlace() const;

 private:
  bool readIntoCase(const std::string& path);
  bool writeTo(const std::string& path);
  void afterDialog(const std::string& chosen);
  platform::FileDialogRequest dialogRequest(const std::string& title, const std::string& startFolder) const;
  void message(const std::string& text);

  ProgramIdentity identity_;
  FileCommandHost& host_;
  RecentFileList& recent_;
  RecentFileMenu& menu_;
  platform::ProgramPorts ports_;
  std::string& currentFile_;
  std::string& dialogFolder_;
  std::string projectFile_;     // the project file last read or written by these commands
  std::string lastDialogFolder_;  // where the open/save dialog was last left
};

}  // namespace stiffener::common
