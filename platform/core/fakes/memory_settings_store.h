#pragma once
// SettingsStore for tests: an in-memory map by application, section and key.

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/ports/settings_store.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::string> value(const std::string& application, const std::string& section,
                                   const std::string& key) const override {
    auto it = values_.find({application, section, key});
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void setValue(const std::string& application, const std::string& section, const std::string& key,
                const std::string& value) override {
    values_[{application, section, key}] = value;
  }
  std::size_t size() const { return values_.size(); }

 private:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace platform
