#pragma once
// The per-user settings store (QSettings, INI format). Each application name is its own file
// "<application>.ini" in the settings folder: the user's configuration folder under
// "kaldur-norsok" by default, or a folder the caller sets (tests use a temporary one).

#include <QString>

#include "platform/core/ports/settings_store.h"

namespace platform {

class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();                              // the user's own settings folder
  explicit QtSettingsStore(const QString& folder);  // a folder of the caller's choice

  std::optional<std::string> value(const std::string& application, const std::string& section,
                                   const std::string& key) const override;
  void setValue(const std::string& application, const std::string& section, const std::string& key,
                const std::string& value) override;

  QString fileOf(const std::string& application) const;

 private:
  QString folder_;
};

}  // namespace platform
