#include "programs/common/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace stiffener::common {

namespace {

// Why the file could not be written, in the user's words. The writes are unbuffered, so a full
// disk shows at the write that fails and keeps its own error code, not at the commit.
std::string FailureReason(const QFileDevice& file, const QFileInfo& target) {
  if (file.error() == QFileDevice::ResourceError) return "The disk is full.";
  const QFileInfo folder(target.absolutePath());
  if (!folder.isWritable()) return "There is no permission to write in the folder " + folder.absoluteFilePath().toStdString() + ".";
  if (target.exists() && !target.isWritable()) return "There is no permission to write over the file.";
  const QString said = file.errorString();
  if (said.isEmpty() || said == QLatin1String("Unknown error")) return "The file could not be written.";
  return said.toStdString() + ".";
}

// A device or a pipe is not a file that a temporary file may be renamed over (that would put a
// plain file in its place): it is written directly.
std::optional<std::string> WriteInPlace(const QFileInfo& target, std::string_view contents) {
  QFile file(target.absoluteFilePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FailureReason(file, target);
  const auto size = static_cast<qint64>(contents.size());
  if (file.write(contents.data(), size) != size) return FailureReason(file, target);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveFileAtomically(const std::string& path, std::string_view contents) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.absoluteDir().exists()) return std::string("The folder does not exist.");
  if (info.isDir()) return std::string("A folder of that name exists.");
  if (info.exists() && !info.isFile()) return WriteInPlace(info, contents);
  QSaveFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FailureReason(file, info);
  const auto size = static_cast<qint64>(contents.size());
  if (file.write(contents.data(), size) != size) {
    const std::string reason = FailureReason(file, info);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return FailureReason(file, info);
  return std::nullopt;
}

}  // namespace stiffener::common
