#pragma once
// Notifier: a modal message box with OK only. The window title is the program's name.

#include <string_view>

namespace platform {

enum class MessageIcon { Exclamation, Information };

class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void show(std::string_view text, MessageIcon icon = MessageIcon::Exclamation) = 0;
};

}  // namespace platform
