#pragma once
// HelpViewer: the program's help page, opened at its contents or with its search field.

#include <string>

namespace platform {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void showContents(const std::string& helpFile) = 0;
  virtual void showSearch(const std::string& helpFile) = 0;
};

}  // namespace platform
