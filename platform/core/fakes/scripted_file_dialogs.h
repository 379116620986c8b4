#pragma once
// FileDialogs for tests: answers from a queue (a path, or nullopt for a cancel) and keeps every
// request it was shown, so a test can check the start folder, filter and suffix.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ports/file_dialogs.h"

namespace platform {

class ScriptedFileDialogs : public FileDialogs {
 public:
  enum class Kind { Open, Save };
  struct Shown {
    Kind kind;
    FileDialogRequest request;
  };

  // The next dialog returns this path; answerCancel() makes it a cancel.
  void answer(std::string path) { answers_.emplace_back(std::move(path)); }
  void answerCancel() { answers_.emplace_back(std::nullopt); }

  std::optional<std::string> openFile(const FileDialogRequest& request) override {
    return next(Kind::Open, request);
  }
  std::optional<std::string> saveFile(const FileDialogRequest& request) override {
    return next(Kind::Save, request);
  }

  const std::vector<Shown>& shown() const { return shown_; }
  bool answersLeft() const { return !answers_.empty(); }

 private:
  std::optional<std::string> next(Kind kind, const FileDialogRequest& request) {
    shown_.push_back({kind, request});
    if (answers_.empty()) return std::nullopt;  // an unscripted dialog is cancelled
    auto a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> answers_;
  std::vector<Shown> shown_;
};

}  // namespace platform
