#pragma once
// The four most recently opened or saved project files, newest first, kept in the settings store
// under the program's application name, section "Recent Files", keys "RecentFile1" to
// "RecentFile4", and shown as numbered entries of the File menu.
//
// The list compares paths exactly (Linux paths are case-sensitive). The menu entries mirror what
// was shown last: an Open compares against the entries shown, as the user sees them.

#include <array>
#include <optional>
#include <string>

#include "platform/core/ports/settings_store.h"

namespace stiffener::common {

// The File menu's recent-file entries: a separator (entry 0) and entries 1 to 4, hidden until
// shown. Entries are never hidden again once shown.
class RecentFileMenu {
 public:
  virtual ~RecentFileMenu() = default;
  virtual void showSeparator() = 0;
  // caption is the entry's number, ". " and the path ("1. /home/a/b.tavro"), as plain text.
  virtual void showEntry(int index, const std::string& caption) = 0;
};

inline constexpr const char* kRecentFilesSection = "Recent Files";

class RecentFileList {
 public:
  static constexpr int kEntries = 4;

  RecentFileList(platform::SettingsStore& store, std::string application);

  // Rebuilds the menu entries from the store (nothing when the first key is empty).
  void show(RecentFileMenu& menu);
  // After an Open of a file other than the current one: to the top, without a duplicate.
  void addOpened(const std::string& path);
  // After a save through a dialog: to the top; the others move down (a duplicate may remain).
  void addSaved(const std::string& path);
  // After entry index (1 to 4) was chosen: that entry to the top, those above it down one.
  void moveToTop(const std::string& path, int index);

  // The path entry index (1 to 4) shows; nullopt when it is hidden or out of range.
  std::optional<std::string> entry(int index) const;
  // The stored value of key "RecentFile<k>", k 1 to 4; empty when missing.
  std::string stored(int k) const;

  static std::string caption(int index, const std::string& path);

 private:
  void store(int k, const std::string& path);
  // Moves RecentFile<k> down to RecentFile<k+1> for k = last..1 where RecentFile<k> is set.
  void shiftDownFrom(int last);
  platform::SettingsStore& store_;
  std::string application_;
  std::array<std::string, kEntries + 1> shown_{};  // entries 1..4; empty = hidden
};

}  // namespace stiffener::common
