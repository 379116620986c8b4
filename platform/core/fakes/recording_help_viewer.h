#pragma once
// HelpViewer for tests: records which page was asked for, at its contents or its search field.

#include <string>
#include <vector>

#include "platform/core/ports/help_viewer.h"

namespace platform {

class RecordingHelpViewer : public HelpViewer {
 public:
  enum class Kind { Contents, Search };
  struct Shown {
    Kind kind;
    std::string helpFile;
  };
  void showContents(const std::string& helpFile) override { shown.push_back({Kind::Contents, helpFile}); }
  void showSearch(const std::string& helpFile) override { shown.push_back({Kind::Search, helpFile}); }
  std::vector<Shown> shown;
};

}  // namespace platform
