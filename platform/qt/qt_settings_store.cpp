#include "platform/qt/qt_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {
QString settingsKey(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}
}  // namespace

QtSettingsStore::QtSettingsStore()
    : folder_(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                  .filePath("kaldur-norsok")) {}

QtSettingsStore::QtSettingsStore(const QString& folder) : folder_(folder) {}

QString QtSettingsStore::fileOf(const std::string& application) const {
  return QDir(folder_).filePath(QString::fromStdString(application) + ".ini");
}

std::optional<std::string> QtSettingsStore::value(const std::string& application, const std::string& section,
                                                  const std::string& key) const {
  QSettings settings(fileOf(application), QSettings::IniFormat);
  const QVariant v = settings.value(settingsKey(section, key));
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& application, const std::string& section,
                               const std::string& key, const std::string& value) {
  QSettings settings(fileOf(application), QSettings::IniFormat);
  settings.setValue(settingsKey(section, key), QString::fromStdString(value));
  settings.sync();
}

}  // namespace platform
