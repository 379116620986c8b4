#pragma once
// Why a project file could not be opened: the file is missing, or it cannot be read whole (it is
// unreadable, ends early, or holds a value that is not allowed). The case stays as it was.

#include <stdexcept>
#include <string>

namespace stiffener::common {

class ProjectFileError : public std::runtime_error {
 public:
  enum class Kind { MissingFile, Unreadable };
  ProjectFileError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace stiffener::common
