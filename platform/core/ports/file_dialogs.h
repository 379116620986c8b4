#pragma once
// FileDialogs: the open and save dialogs. A cancel returns nullopt.

#include <optional>
#include <string>

namespace platform {

struct FileDialogRequest {
  std::string title;
  std::string startFolder;
  std::string nameFilter;     // Qt form, e.g. "Stiffener files (*.tavro)"
  std::string defaultSuffix;  // without the dot, e.g. "tavro"
  std::string initialName;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Both return the chosen file's absolute path.
  virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

}  // namespace platform
