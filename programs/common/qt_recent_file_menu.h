#pragma once
// The recent-file entries of a File menu as Qt actions: entry 0 the separator, 1 to 4 the files.
// A path is shown as it stands: an ampersand in it is not taken for a shortcut marker.

#include <QAction>
#include <QPointer>
#include <array>

#include "programs/common/recent_file_list.h"

namespace stiffener::common {

class QtRecentFileMenu : public RecentFileMenu {
 public:
  // entries[0] is the separator action, entries[1..4] the file actions.
  explicit QtRecentFileMenu(const std::array<QAction*, RecentFileList::kEntries + 1>& entries);

  void showSeparator() override;
  void showEntry(int index, const std::string& caption) override;

  // The action text for a caption: every "&" doubled.
  static QString actionText(const std::string& caption);

 private:
  std::array<QPointer<QAction>, RecentFileList::kEntries + 1> entries_;
};

}  // namespace stiffener::common
