#pragma once
// SettingsStore: the per-user settings by application name, section and key.

#include <optional>
#include <string>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> value(const std::string& application, const std::string& section,
                                           const std::string& key) const = 0;
  virtual void setValue(const std::string& application, const std::string& section,
                        const std::string& key, const std::string& value) = 0;
};

}  // namespace platform
