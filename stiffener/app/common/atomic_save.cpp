#include "stiffener/app/common/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace stiffener::common {

std::optional<std::string> SaveFileAtomically(const std::string& path, std::string_view contents) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.absoluteDir().exists()) return std::string("The folder does not exist.");
  if (info.isDir()) return std::string("A folder of that name exists.");
  QSaveFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
  const auto size = static_cast<qint64>(contents.size());
  if (file.write(contents.data(), size) != size) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString().toStdString();
  return std::nullopt;
}

}  // namespace stiffener::common
