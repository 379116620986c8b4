#pragma once
// A recent-file menu for tests: the captions shown, entry by entry.

#include <array>
#include <string>

#include "programs/common/recent_file_list.h"

namespace stiffener::testing {

class RecordingRecentMenu : public common::RecentFileMenu {
 public:
  void showSeparator() override { separatorShown = true; }
  void showEntry(int index, const std::string& caption) override { captions.at(index) = caption; }
  bool separatorShown = false;
  std::array<std::string, 5> captions{};  // entries 1..4; empty = hidden
};

}  // namespace stiffener::testing
