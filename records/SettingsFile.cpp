#include "records/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifndef VORLUND_DATA_SUBDIR
#define VORLUND_DATA_SUBDIR "share/vorlund"
#endif

namespace vorlund {

namespace {

constexpr qint64 MaxFileSize = qint64{MaxSettingsFileSize};

#ifdef Q_OS_UNIX
bool SyncFile(int fd) {
  return ::fsync(fd) == 0;
}

// Makes a finished rename survive a power loss: the folder entry must reach the disk too.
void SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
// Elsewhere the checked flush is what can be done portably.
bool SyncFile(int) {
  return true;
}
void SyncFolder(const QString&) {}
#endif

}  // namespace

QString SettingsFile::ChooseLocation(const QString& programDir) {
  const QString fileName = QString::fromLatin1(SettingsFileName);
  const QFileInfo dir(programDir);
  // An installed copy finds its data folder beside its bin folder; its records belong to the user.
  const bool installed =
      QFileInfo(QDir(programDir).filePath(QStringLiteral("../") + VORLUND_DATA_SUBDIR)).isDir();
  if (!installed && dir.isDir() && dir.isWritable()) return QDir(programDir).filePath(fileName);
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (config.isEmpty()) return QDir(programDir).filePath(fileName);
  return QDir(config).filePath(fileName);
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

SettingsFile::LoadResult SettingsFile::Load() const {
  const auto cannotOpen = [](const QString& reason) {
    return LoadResult{Settings{},
                      SettingsError{SettingsCannotOpen, "The settings file cannot be opened: " +
                                                            reason.toStdString() + "."}};
  };
  QFile file;
#ifdef Q_OS_UNIX
  // Opened without waiting and looked at before anything is read: a named pipe or a device in
  // the file's place would otherwise hang the start before any window shows.
  const int fd =
      ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {Settings{}, std::nullopt};
    return cannotOpen(qt_error_string(error));
  }
  struct stat status = {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = errno;
    const bool folder = S_ISDIR(status.st_mode);
    const bool known = status.st_mode != 0;
    ::close(fd);
    if (!known) return cannotOpen(qt_error_string(error));
    return cannotOpen(folder ? QStringLiteral("it is a folder")
                             : QStringLiteral("it is not a regular file"));
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return cannotOpen(file.errorString());
  }
#else
  const QFileInfo info(path_);
  if (!info.exists()) return {Settings{}, std::nullopt};
  if (info.isDir()) return cannotOpen(QStringLiteral("it is a folder"));
  if (!info.isFile()) return cannotOpen(QStringLiteral("it is not a regular file"));
  file.setFileName(path_);
  if (!file.open(QIODevice::ReadOnly)) return cannotOpen(file.errorString());
#endif
  const QByteArray bytes = file.read(MaxFileSize + 1);
  if (file.error() != QFileDevice::NoError) {
    return {Settings{},
            SettingsError{SettingsCannotOpen, "The settings file cannot be read: " +
                                                  file.errorString().toStdString() + "."}};
  }
  if (bytes.size() > MaxFileSize) {
    return {Settings{}, SettingsError{SettingsCannotOpen,
                                      "The settings file is far too large to be a settings file."}};
  }

  auto parsed = ParseSettings(std::string_view(bytes.constData(), size_t(bytes.size())));
  if (auto* error = std::get_if<SettingsError>(&parsed)) return {Settings{}, std::move(*error)};
  return {WithinLimits(std::get<Settings>(std::move(parsed))), std::nullopt};
}

bool SettingsFile::Save(const Settings& settings) const {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) return false;

  const std::string line = FormatSettings(settings);
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Qt 6.4's commit() misses a failed flush of its buffer (a full disk, a size limit) and would
  // rename the truncated file over the records, so flush and sync here and check each step.
  const bool written = file.write(line.data(), qint64(line.size())) == qint64(line.size()) &&
                       file.flush() && file.error() == QFileDevice::NoError &&
                       SyncFile(file.handle());
  if (!written) {
    file.cancelWriting();  // the temporary file goes, the old file stays
    return false;
  }
  if (!file.commit()) return false;
  SyncFolder(folder);
  return true;
}

}  // namespace vorlund
