#include "programs/common/recent_file_list.h"

#include <vector>

namespace stiffener::common {

namespace {
std::string keyOf(int k) { return "RecentFile" + std::to_string(k); }
}  // namespace

RecentFileList::RecentFileList(platform::SettingsStore& store, std::string application)
    : store_(store), application_(std::move(application)) {}

std::string RecentFileList::stored(int k) const {
  if (k < 1 || k > kEntries) return {};
  return store_.value(application_, kRecentFilesSection, keyOf(k)).value_or(std::string());
}

void RecentFileList::store(int k, const std::string& path) {
  store_.setValue(application_, kRecentFilesSection, keyOf(k), path);
}

std::string RecentFileList::caption(int index, const std::string& path) {
  return std::to_string(index) + ". " + path;
}

void RecentFileList::show(RecentFileMenu& menu) {
  if (stored(1).empty()) return;
  // Only the four keys of the list count; anything else in the section is ignored. The values
  // are numbered in key order, skipping a key that holds nothing.
  std::vector<std::string> paths;
  for (int k = 1; k <= kEntries; ++k) {
    std::string path = stored(k);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  menu.showSeparator();
  for (int i = 1; i <= static_cast<int>(paths.size()); ++i) {
    shown_[i] = paths[i - 1];
    menu.showEntry(i, caption(i, shown_[i]));
  }
}

std::optional<std::string> RecentFileList::entry(int index) const {
  if (index < 1 || index > kEntries || shown_[index].empty()) return std::nullopt;
  return shown_[index];
}

void RecentFileList::shiftDownFrom(int last) {
  for (int k = last; k >= 1; --k) {
    const std::string value = stored(k);
    if (!value.empty()) store(k + 1, value);
  }
}

void RecentFileList::addOpened(const std::string& path) {
  int listedAt = 0;
  for (int i = 1; i <= kEntries && listedAt == 0; ++i) {
    if (!shown_[i].empty() && shown_[i] == path) listedAt = i;
  }
  if (listedAt == 0) {
    shiftDownFrom(kEntries - 1);  // not listed: the oldest drops out
  } else {
    // The entries above the listed one move down one; the listed one is overwritten.
    for (int k = listedAt; k >= 2; --k) store(k, stored(k - 1));
  }
  store(1, path);
}

void RecentFileList::addSaved(const std::string& path) {
  shiftDownFrom(kEntries - 1);
  store(1, path);
}

void RecentFileList::moveToTop(const std::string& path, int index) {
  if (index >= 2 && index <= kEntries) {
    for (int k = index; k >= 2; --k) store(k, stored(k - 1));
  }
  store(1, path);
}

}  // namespace stiffener::common
