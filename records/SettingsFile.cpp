#include "records/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#endif

#ifndef VORLUND_DATA_SUBDIR
#define VORLUND_DATA_SUBDIR "share/vorlund"
#endif

namespace vorlund {

namespace {

constexpr qint64 MaxFileSize = qint64{MaxSettingsFileSize};

QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

QString FolderCannotBeCreated(const QString& folder) {
  return QCoreApplication::translate("SettingsFile", "the folder %1 cannot be created")
      .arg(Native(folder));
}

// Why the folder could not be made: the first part of its path that stands in the way.
QString FolderFailure(const QString& folder) {
  QString path = QDir::cleanPath(folder);
  for (;;) {
    const QFileInfo info(path);
    if (info.exists()) {
      return info.isDir() ? FolderCannotBeCreated(folder)
                          : QCoreApplication::translate("SettingsFile", "%1 is not a folder")
                                .arg(Native(path));
    }
    const QString parent = info.dir().path();
    if (parent == path) return FolderCannotBeCreated(folder);
    path = parent;
  }
}

#ifdef Q_OS_UNIX

// The errors by which a file system says it cannot make a file without a name.
bool UnnamedFilesUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Every save writes its line into a file with no name, so that a save killed while writing
// leaves nothing behind, and gives it a name only for the moment before it replaces the
// records: "<file>.saving-<inode>". A kill in that moment leaves such a file; the next save
// knows it for one of its own by the inode its name gives (a file a user happens to name alike
// does not have it) and removes it.
QByteArray StrayPrefix(const QByteArray& fileName) {
  return fileName + ".saving-";
}

QByteArray StrayName(const QByteArray& fileName, ino_t inode) {
  return StrayPrefix(fileName) + QByteArray::number(qulonglong(inode));
}

void RemoveOwnStrays(int folder, const QByteArray& fileName) {
  const QByteArray prefix = StrayPrefix(fileName);
  const int listing = ::dup(folder);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  ::rewinddir(dir);
  QList<QByteArray> strays;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith(prefix)) continue;
    const QByteArray digits = name.mid(prefix.size());
    bool number = !digits.isEmpty() && digits.size() <= 20 && digits[0] != '0';
    for (char c : digits) number = number && c >= '0' && c <= '9';
    if (!number) continue;
    struct stat status = {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid() &&
        status.st_size <= MaxFileSize && QByteArray::number(qulonglong(status.st_ino)) == digits)
      strays << name;
  }
  ::closedir(dir);
  for (const QByteArray& name : strays) ::unlinkat(folder, name.constData(), 0);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// A file without a name in the folder; where the file system cannot make one, a file whose name
// is its stray name from the start (only a kill between its making and its renaming, a matter
// of two calls, can leave a file under the first name).
int OpenUnnamed(int folder, const QByteArray& fileName, QByteArray& named) {
  const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0 || !UnnamedFilesUnsupported(errno)) return fd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray first = fileName + ".new-" + QByteArray::number(quint64(::getpid())) + '-' +
                             QByteArray::number(quint64(std::random_device{}()), 36);
    const int made =
        ::openat(folder, first.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (made < 0 && errno == EEXIST) continue;
    if (made < 0) return -1;
    struct stat status = {};
    if (::fstat(made, &status) == 0) {
      named = StrayName(fileName, status.st_ino);
      if (::renameat(folder, first.constData(), folder, named.constData()) == 0) return made;
    }
    const int error = errno;
    ::unlinkat(folder, first.constData(), 0);
    ::close(made);
    named.clear();
    errno = error;
    return -1;
  }
  errno = EEXIST;
  return -1;
}

// Gives the unnamed file its stray name.
bool Name(int fd, int folder, const QByteArray& name) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
    return true;
  // Without /proc, the empty path names the file itself (this needs more rights).
  if (errno == ENOENT) return ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0;
  return false;
}

#endif

}  // namespace

bool SettingsFile::FolderWritable(const QString& folder) {
#ifdef Q_OS_UNIX
  // Tried for real, with a file that never gets a name: the permission bits say nothing for the
  // superuser or on a read-only medium.
  const QByteArray path = QFile::encodeName(folder);
  const int fd = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (!UnnamedFilesUnsupported(errno)) return false;
  // A file system that cannot make such files still tells a read-only mount.
  struct stat status = {};
  return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
         ::access(path.constData(), W_OK | X_OK) == 0;
#else
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
#endif
}

SettingsFile::Location SettingsFile::ChooseLocation(
    const QString& programDir, const std::function<bool(const QString&)>& folderWritable) {
  const QString fileName = QString::fromLatin1(SettingsFileName);
  const QString beside = QDir(programDir).filePath(fileName);
  // An installed copy finds its data folder beside its bin folder; its records belong to the user.
  const bool installed =
      QFileInfo(QDir(programDir).filePath(QStringLiteral("../") + VORLUND_DATA_SUBDIR)).isDir();
  if (!installed && folderWritable(programDir)) return {beside, beside};
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (config.isEmpty()) return {beside, beside};
  const QString perUser = QDir(config).filePath(fileName);
  if (installed) return {perUser, perUser};
  // A copy in a folder it cannot write to (a CD, a stick locked or mounted read-only) starts on
  // the records it carries until it has a file of its own in the user's folder.
  return {QFileInfo::exists(perUser) ? perUser : beside, perUser};
}

SettingsFile::SettingsFile(QString path) : readPath_(path), path_(std::move(path)) {}

SettingsFile::SettingsFile(const Location& location)
    : readPath_(location.read), path_(location.write) {}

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
  const int fd = ::open(QFile::encodeName(readPath_).constData(),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {Settings{}, std::nullopt};
    return cannotOpen(qt_error_string(error));
  }
  struct stat status = {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    return cannotOpen(qt_error_string(error));
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return cannotOpen(S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder")
                                              : QStringLiteral("it is not a regular file"));
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return cannotOpen(file.errorString());
  }
#else
  const QFileInfo info(readPath_);
  if (!info.exists()) return {Settings{}, std::nullopt};
  if (info.isDir()) return cannotOpen(QStringLiteral("it is a folder"));
  if (!info.isFile()) return cannotOpen(QStringLiteral("it is not a regular file"));
  file.setFileName(readPath_);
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

SettingsFile::SaveResult SettingsFile::Save(const Settings& settings) const {
  const QFileInfo target(path_);
  const QString folder = target.absolutePath();
  if (!QDir().mkpath(folder)) return SaveResult{FolderFailure(folder)};
  const std::string line = FormatSettings(settings);

#ifdef Q_OS_UNIX
  const QByteArray fileName = QFile::encodeName(target.fileName());
  const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return SaveResult{qt_error_string(errno)};
  const auto fail = [dir](int error) {
    ::close(dir);
    return SaveResult{qt_error_string(error)};
  };
  RemoveOwnStrays(dir, fileName);

  // The records keep their permissions, and a file the user made read-only is left alone.
  struct stat old = {};
  const bool exists = ::fstatat(dir, fileName.constData(), &old, 0) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    ::close(dir);
    return SaveResult{
        QCoreApplication::translate("SettingsFile", "a folder stands in the file's place")};
  }
  if (exists && ::faccessat(dir, fileName.constData(), W_OK, 0) != 0) return fail(errno);

  QByteArray named;
  const int fd = OpenUnnamed(dir, fileName, named);
  if (fd < 0) return fail(errno);
  // The file being written goes, whatever became of it; the records stay as they were.
  const auto forget = [&](int error) {
    if (!named.isEmpty()) ::unlinkat(dir, named.constData(), 0);
    return fail(error);
  };
  const auto drop = [&](int error) {
    ::close(fd);
    return forget(error);
  };
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) return drop(errno);
  if (!WriteAll(fd, line) || ::fsync(fd) != 0) return drop(errno);
  if (named.isEmpty()) {
    struct stat status = {};
    if (::fstat(fd, &status) != 0) return drop(errno);
    named = StrayName(fileName, status.st_ino);
    if (!Name(fd, dir, named)) {
      named.clear();  // nothing was named
      return drop(errno);
    }
  }
  if (::close(fd) != 0) return forget(errno);
  if (::renameat(dir, named.constData(), dir, fileName.constData()) != 0) return forget(errno);
  // The rename survives a power loss only once the folder entry is on the disk too.
  ::fsync(dir);
  ::close(dir);
  return SaveResult{};
#else
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return SaveResult{file.errorString()};
  // Qt 6.4's commit() misses a failed flush of its buffer (a full disk, a size limit) and would
  // rename the truncated file over the records, so flush here and check it.
  const bool written = file.write(line.data(), qint64(line.size())) == qint64(line.size()) &&
                       file.flush() && file.error() == QFileDevice::NoError;
  if (!written) {
    const QString reason = file.errorString();
    file.cancelWriting();  // the temporary file goes, the old file stays
    return SaveResult{reason};
  }
  if (!file.commit()) return SaveResult{file.errorString()};
  return SaveResult{};
#endif
}

}  // namespace vorlund
