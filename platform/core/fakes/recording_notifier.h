#pragma once
// A Notifier for tests: keeps every message in order instead of showing it.

#include <string>
#include <vector>

#include "platform/core/ports/notifier.h"

namespace platform {

class RecordingNotifier : public Notifier {
 public:
  struct Message {
    std::string text;
    MessageIcon icon;
  };
  void show(std::string_view text, MessageIcon icon = MessageIcon::Exclamation) override {
    messages.push_back({std::string(text), icon});
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }
  std::vector<Message> messages;
};

}  // namespace platform
