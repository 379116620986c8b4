/*
 * Writes captions onto menu actions that already exist and makes them visible; nothing here hides
 * an entry again.
 */
#include "programs/common/qt_recent_file_menu.h"

namespace stiffener::common {

QtRecentFileMenu::QtRecentFileMenu(const std::array<QAction*, RecentFileList::kEntries + 1>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) entries_[i] = entries[i];
}

QString QtRecentFileMenu::actionText(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  // Qt draws "&&" as one ampersand, so "1. R&D" is stored as "1. R&&D".
  text.replace('&', "&&");
  return text;
}

void QtRecentFileMenu::showSeparator() {
  if (entries_[0]) entries_[0]->setVisible(true);
}

void QtRecentFileMenu::showEntry(int index, const std::string& caption) {
  // Index 0 is refused because it is the separator; a destroyed action reads as null.
  if (index < 1 || index > RecentFileList::kEntries || !entries_[index]) return;
  entries_[index]->setText(actionText(caption));
  entries_[index]->setVisible(true);
}

}  // namespace stiffener::common
