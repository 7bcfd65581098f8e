#include "records/SettingsFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <random>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifndef VORLUND_DATA_SUBDIR
#define VORLUND_DATA_SUBDIR "share/vorlund"
#endif

namespace vorlund {

namespace {

using namespace std::chrono_literals;

constexpr qint64 MaxFileSize = qint64{MaxSettingsFileSize};

// A save holds the lock for a moment. Twenty copies ending together wait well under a second
// for each other; one that still holds it after this is stuck, and the save says so rather than
// write past it. It stays below the five seconds a program asked to end is given.
constexpr auto LockWait = 3s;
// A lock file older than this whose holder is gone or unknown (a copy killed before it could
// write its name into the lock) is taken away; a live holder keeps its lock all the same, as
// removing one needs the lock that the holder has on the file.
constexpr auto StaleLock = 500ms;

bool simulateNoUnnamedFiles = false;

QString Display(const QByteArray& path) {
  return QDir::toNativeSeparators(QFile::decodeName(path));
}

QString FolderCannotBeCreated(const QByteArray& folder) {
  return QCoreApplication::translate("SettingsFile", "the folder %1 cannot be created")
      .arg(Display(folder));
}

QString KeptLocked(const QString& lock) {
  return QCoreApplication::translate("SettingsFile",
                                     "another copy of Vorlund keeps the file locked (%1)")
      .arg(QDir::toNativeSeparators(lock));
}

// Names as they will be written, so that what this copy holds compares fairly with the file.
Settings Storable(Settings settings) {
  for (std::string& name : settings.BestName) name = StorableName(name);
  return settings;
}

// Every attempt right away, with short and uneven naps between: the lock is held for a moment,
// and copies ending together must not wake in step.
bool TakeLock(QLockFile& lock, std::chrono::milliseconds wait) {
  lock.setStaleLockTime(StaleLock);
  const QDeadlineTimer deadline(wait);
  std::minstd_rand jitter(std::random_device{}());
  for (;;) {
    if (lock.tryLock(0)) return true;
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    QThread::usleep(1000 + jitter() % 4000);
  }
}

#ifdef Q_OS_UNIX

// A file handle, closed when it goes.
class Handle {
 public:
  explicit Handle(int fd = -1) : fd_(fd) {}
  Handle(Handle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Handle& operator=(Handle&& other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Handle() { reset(); }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // For a close whose failure counts.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

QByteArray WithoutTrailingSlashes(QByteArray path) {
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return path;
}

// The folder part of a path as the system reads it: "a/b" gives "a", "b" gives ".", "/b" "/".
QByteArray FolderOf(const QByteArray& path) {
  const QByteArray trimmed = WithoutTrailingSlashes(path);
  const qsizetype slash = trimmed.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : WithoutTrailingSlashes(trimmed.left(slash));
}

QByteArray NameOf(const QByteArray& path) {
  const QByteArray trimmed = WithoutTrailingSlashes(path);
  return trimmed.mid(trimmed.lastIndexOf('/') + 1);
}

// As mkdir -p; errno tells why it failed.
bool MakeFolders(const QByteArray& folder) {
  struct stat status = {};
  if (::stat(folder.constData(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  if (errno != ENOENT) return false;
  const QByteArray parent = FolderOf(folder);
  if (parent != folder && !MakeFolders(parent)) return false;
  if (::mkdir(folder.constData(), 0777) == 0) return true;
  return errno == EEXIST && ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Why the folder could not be made: the first part of its path that stands in the way.
QString FolderFailure(const QByteArray& folder) {
  QByteArray path = WithoutTrailingSlashes(folder);
  for (;;) {
    struct stat status = {};
    if (::stat(path.constData(), &status) == 0) {
      return S_ISDIR(status.st_mode)
                 ? FolderCannotBeCreated(folder)
                 : QCoreApplication::translate("SettingsFile", "%1 is not a folder")
                       .arg(Display(path));
    }
    const QByteArray parent = FolderOf(path);
    if (parent == path) return FolderCannotBeCreated(folder);
    path = parent;
  }
}

// Where the file is, or is to be: its folder, open, and its name there.
struct Place {
  Handle folder;
  QByteArray folderPath;  // for messages, and for the lock where /proc is missing
  QByteArray name;
};

// The place of the file at path. Where that is a symbolic link (records kept in a synced
// folder and linked in), the place of the file the links finally lead to, so that a save
// replaces that file, beside it, and keeps the link. Gives 0 or the errno that stopped it.
int OpenPlace(const QByteArray& path, Place& place) {
  constexpr int MaxLinks = 40;  // the system's own limit
  place.folderPath = FolderOf(path);
  place.name = NameOf(path);
  place.folder.reset(::open(place.folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!place.folder) return errno;
  for (int link = 0; link < MaxLinks; ++link) {
    char target[PATH_MAX];
    const ssize_t length =
        ::readlinkat(place.folder.get(), place.name.constData(), target, sizeof target);
    // Not a link, or nothing there yet: this is the place.
    if (length < 0) return errno == EINVAL || errno == ENOENT ? 0 : errno;
    if (size_t(length) == sizeof target) return ENAMETOOLONG;
    const QByteArray leadsTo(target, length);
    const bool absolute = leadsTo.startsWith('/');
    const QByteArray folder = FolderOf(leadsTo);
    Handle next(::openat(absolute ? AT_FDCWD : place.folder.get(), folder.constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!next) return errno;
    if (absolute)
      place.folderPath = folder;
    else if (folder != ".")
      place.folderPath += '/' + folder;
    place.folder = std::move(next);
    place.name = NameOf(leadsTo);
  }
  return ELOOP;
}

// The lock beside the file. Reached through the open folder where /proc allows, so that a
// folder whose name has no text form gets its lock too, and no other folder can get it.
QString LockPath(const Place& place) {
  const QByteArray viaHandle = "/proc/self/fd/" + QByteArray::number(place.folder.get());
  const QByteArray lockName = place.name + ".lock";
  if (::access(viaHandle.constData(), F_OK) == 0)
    return QString::fromLatin1(viaHandle + '/' + lockName);
  return QFile::decodeName(place.folderPath + '/' + lockName);
}

QString ShownLockPath(const Place& place) {
  return QFile::decodeName(place.folderPath + '/' + place.name + ".lock");
}

// The errors by which a file system says it cannot make a file without a name.
bool UnnamedFilesUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int OpenTmpFile(int folder, const char* path, int flags) {
  if (simulateNoUnnamedFiles) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::openat(folder, path, O_TMPFILE | flags, 0600);
}

// Every save writes its line into a file with no name, so that a save killed while writing
// leaves nothing behind, and gives it a name only for the moment before it replaces the
// records: "<file>.saving-<inode>". A file system that cannot make such files gets a file
// under a first name, "<file>.new-<pid>-<random>", which is renamed to the stray name before
// anything is written into it. A kill in either moment leaves such a file. The next start and
// every save take them away: a stray name is known for one of ours by the inode it gives (a
// file a user happens to name alike does not have it), a first name by the file being empty.
// Strays are only looked for with the lock held, and a live copy makes either kind only with
// the lock held, so no file another copy is still writing is ever taken for one.
QByteArray StrayPrefix(const QByteArray& fileName) {
  return fileName + ".saving-";
}

QByteArray FirstNamePrefix(const QByteArray& fileName) {
  return fileName + ".new-";
}

QByteArray StrayName(const QByteArray& fileName, ino_t inode) {
  return StrayPrefix(fileName) + QByteArray::number(qulonglong(inode));
}

bool AllOf(const QByteArray& text, bool (*allowed)(char)) {
  if (text.isEmpty()) return false;
  for (char c : text)
    if (!allowed(c)) return false;
  return true;
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

bool Base36(char c) {
  return Digit(c) || (c >= 'a' && c <= 'z');
}

// Whether the folder holds anything named like a stray or a lock, found without the lock; most
// starts find nothing and need not take it.
bool StrayNamesIn(int folder, const QByteArray& fileName) {
  const QByteArray prefixes[] = {StrayPrefix(fileName), FirstNamePrefix(fileName),
                                 fileName + ".lock"};
  Handle listing(::dup(folder));
  if (!listing) return true;
  DIR* dir = ::fdopendir(listing.get());
  if (!dir) return true;
  listing.release();  // the listing owns it now
  ::rewinddir(dir);
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    for (const QByteArray& prefix : prefixes) found = found || name.startsWith(prefix);
    if (found) break;
  }
  ::closedir(dir);
  return found;
}

void RemoveStrays(int folder, const QByteArray& fileName) {
  const QByteArray strayPrefix = StrayPrefix(fileName), firstPrefix = FirstNamePrefix(fileName);
  Handle listing(::dup(folder));
  if (!listing) return;
  DIR* dir = ::fdopendir(listing.get());
  if (!dir) return;
  listing.release();  // the listing owns it now
  ::rewinddir(dir);
  QList<QByteArray> strays;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    std::optional<QByteArray> inode;  // the inode the name gives
    if (name.startsWith(strayPrefix)) {
      const QByteArray digits = name.mid(strayPrefix.size());
      if (!AllOf(digits, Digit) || digits.size() > 20 || digits[0] == '0') continue;
      inode = digits;
    } else if (name.startsWith(firstPrefix)) {
      const QList<QByteArray> parts = name.mid(firstPrefix.size()).split('-');
      if (parts.size() != 2 || !AllOf(parts[0], Digit) || !AllOf(parts[1], Base36) ||
          parts[0].size() > 10 || parts[1].size() > 13)
        continue;
    } else {
      continue;
    }
    struct stat status = {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_uid != ::geteuid()) continue;
    const bool ours = inode ? status.st_size <= MaxFileSize &&
                                  QByteArray::number(qulonglong(status.st_ino)) == *inode
                            : status.st_size == 0;
    if (ours) strays << name;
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
  const int fd = OpenTmpFile(folder, ".", O_WRONLY | O_CLOEXEC);
  if (fd >= 0 || !UnnamedFilesUnsupported(errno)) return fd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray first = FirstNamePrefix(fileName) + QByteArray::number(quint64(::getpid())) +
                             '-' + QByteArray::number(quint64(std::random_device{}()), 36);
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

SettingsFile::LoadResult CannotOpen(const QString& reason) {
  return {Settings{}, SettingsError{SettingsCannotOpen, "The settings file cannot be opened: " +
                                                            reason.toStdString() + "."}};
}

// The settings file at name in folder (or AT_FDCWD), read as the start-up reads it. Opened
// without waiting and looked at before anything is read: a named pipe or a device in the
// file's place would otherwise hang the start before any window shows. A missing file gives
// the defaults and no error.
SettingsFile::LoadResult ReadAt(int folder, const QByteArray& name) {
  Handle file(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {Settings{}, std::nullopt};
    return CannotOpen(qt_error_string(error));
  }
  struct stat status = {};
  if (::fstat(file.get(), &status) != 0) return CannotOpen(qt_error_string(errno));
  if (!S_ISREG(status.st_mode)) {
    return CannotOpen(S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder")
                                              : QStringLiteral("it is not a regular file"));
  }
  QByteArray bytes(MaxFileSize + 1, Qt::Uninitialized);
  qsizetype size = 0;
  while (size < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + size, size_t(bytes.size() - size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      return {Settings{},
              SettingsError{SettingsCannotOpen, "The settings file cannot be read: " +
                                                    qt_error_string(errno).toStdString() + "."}};
    }
    if (n == 0) break;
    size += n;
  }
  if (size > MaxFileSize) {
    return {Settings{}, SettingsError{SettingsCannotOpen,
                                      "The settings file is far too large to be a settings file."}};
  }
  auto parsed = ParseSettings(std::string_view(bytes.constData(), size_t(size)));
  if (auto* error = std::get_if<SettingsError>(&parsed)) return {Settings{}, std::move(*error)};
  return {WithinLimits(std::get<Settings>(std::move(parsed))), std::nullopt};
}

#endif

}  // namespace

void SettingsFile::SimulateNoUnnamedFiles(bool simulate) {
  simulateNoUnnamedFiles = simulate;
}

bool SettingsFile::FolderWritable(const QByteArray& folder) {
#ifdef Q_OS_UNIX
  // Tried for real, with a file that never gets a name: the permission bits say nothing for the
  // superuser or on a read-only medium.
  const int fd = OpenTmpFile(AT_FDCWD, folder.constData(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (!UnnamedFilesUnsupported(errno)) return false;
  // A file system that cannot make such files still tells a read-only mount.
  struct stat status = {};
  return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
         ::access(folder.constData(), W_OK | X_OK) == 0;
#else
  const QFileInfo info(QFile::decodeName(folder));
  return info.isDir() && info.isWritable();
#endif
}

SettingsFile::Location::Location(QByteArray readPath, QByteArray writePath)
    : read(std::move(readPath)), write(std::move(writePath)) {}

SettingsFile::Location::Location(const QString& readPath, const QString& writePath)
    : read(QFile::encodeName(readPath)), write(QFile::encodeName(writePath)) {}

SettingsFile::Location SettingsFile::ChooseLocation(
    const QByteArray& programDir, const std::function<bool(const QByteArray&)>& folderWritable) {
  const QByteArray folder = programDir.isEmpty()       ? QByteArray("./")
                            : programDir.endsWith('/') ? programDir
                                                       : programDir + '/';
  const QByteArray beside = folder + SettingsFileName;
  // An installed copy finds its data folder beside its bin folder; its records belong to the user.
  const QByteArray dataFolder = folder + "../" + VORLUND_DATA_SUBDIR;
#ifdef Q_OS_UNIX
  struct stat status = {};
  const bool installed = ::stat(dataFolder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
#else
  const bool installed = QFileInfo(QFile::decodeName(dataFolder)).isDir();
#endif
  if (!installed && folderWritable(programDir)) return {beside, beside};
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (config.isEmpty()) return {beside, beside};
  const QByteArray perUser = QFile::encodeName(QDir(config).filePath(SettingsFileName));
  if (installed) return {perUser, perUser};
  // A copy in a folder it cannot write to (a CD, a stick locked or mounted read-only) starts on
  // the records it carries until it has a file of its own in the user's folder.
  return {QFile::exists(QFile::decodeName(perUser)) ? perUser : beside, perUser};
}

SettingsFile::SettingsFile(const QString& path)
    : readPath_(QFile::encodeName(path)), path_(readPath_) {}

SettingsFile::SettingsFile(const Location& location)
    : readPath_(location.read), path_(location.write) {}

QString SettingsFile::path() const {
  return QFile::decodeName(path_);
}

QString SettingsFile::readPath() const {
  return QFile::decodeName(readPath_);
}

SettingsFile::LoadResult SettingsFile::Load() {
#ifdef Q_OS_UNIX
  Place place;
  if (OpenPlace(path_, place) == 0 && StrayNamesIn(place.folder.get(), place.name)) {
    QLockFile lock(LockPath(place));
    if (TakeLock(lock, LockWait)) RemoveStrays(place.folder.get(), place.name);
  }
  LoadResult loaded = ReadAt(AT_FDCWD, readPath_);
#else
  const auto cannotOpen = [](const QString& reason) {
    return LoadResult{Settings{},
                      SettingsError{SettingsCannotOpen, "The settings file cannot be opened: " +
                                                            reason.toStdString() + "."}};
  };
  const auto read = [&]() -> LoadResult {
    const QFileInfo info(readPath());
    if (!info.exists()) return {Settings{}, std::nullopt};
    if (info.isDir()) return cannotOpen(QStringLiteral("it is a folder"));
    if (!info.isFile()) return cannotOpen(QStringLiteral("it is not a regular file"));
    QFile file(readPath());
    if (!file.open(QIODevice::ReadOnly)) return cannotOpen(file.errorString());
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
      return {Settings{},
              SettingsError{SettingsCannotOpen, "The settings file cannot be read: " +
                                                    file.errorString().toStdString() + "."}};
    }
    if (bytes.size() > MaxFileSize) {
      return {Settings{},
              SettingsError{SettingsCannotOpen,
                            "The settings file is far too large to be a settings file."}};
    }
    auto parsed = ParseSettings(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (auto* error = std::get_if<SettingsError>(&parsed)) return {Settings{}, std::move(*error)};
    return {WithinLimits(std::get<Settings>(std::move(parsed))), std::nullopt};
  };
  LoadResult loaded = read();
#endif
  if (!loaded.error) base_ = loaded.settings;
  return loaded;
}

SettingsFile::SaveResult SettingsFile::Save(const Settings& settings) {
  const Settings mine = Storable(settings);

#ifdef Q_OS_UNIX
  const QByteArray folder = FolderOf(path_);
  if (!MakeFolders(folder)) return SaveResult{FolderFailure(folder)};
  Place place;
  if (const int error = OpenPlace(path_, place)) return SaveResult{qt_error_string(error)};
  const int dir = place.folder.get();
  const QByteArray& fileName = place.name;

  // Declared after the place, so that it is let go while the folder it lies in is still open.
  QLockFile lock(LockPath(place));
  if (!TakeLock(lock, LockWait) && lock.error() == QLockFile::LockFailedError)
    return SaveResult{KeptLocked(ShownLockPath(place))};
  // A lock that cannot be made at all means a folder that takes no new file: the steps below
  // fail on it too, and say why.
  if (lock.isLocked()) RemoveStrays(dir, fileName);

  // The records keep their permissions, and a file the user made read-only is left alone.
  struct stat old = {};
  const bool exists = ::fstatat(dir, fileName.constData(), &old, 0) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    return SaveResult{
        QCoreApplication::translate("SettingsFile", "a folder stands in the file's place")};
  }
  if (exists && ::faccessat(dir, fileName.constData(), W_OK, 0) != 0)
    return SaveResult{qt_error_string(errno)};

  // What other copies wrote since stays; a file that cannot be read is replaced as a whole.
  Settings written = mine;
  if (base_ && exists) {
    const LoadResult now = ReadAt(dir, fileName);
    if (!now.error) written = MergeSettings(now.settings, *base_, mine);
  }
  const std::string line = FormatSettings(written);

  QByteArray named;
  Handle file(OpenUnnamed(dir, fileName, named));
  if (!file) return SaveResult{qt_error_string(errno)};
  // The file being written goes, whatever became of it; the records stay as they were.
  const auto forget = [&](int error) {
    if (!named.isEmpty()) ::unlinkat(dir, named.constData(), 0);
    return SaveResult{qt_error_string(error)};
  };
  if (exists && ::fchmod(file.get(), old.st_mode & 07777) != 0) return forget(errno);
  if (!WriteAll(file.get(), line) || ::fsync(file.get()) != 0) return forget(errno);
  if (named.isEmpty()) {
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0) return forget(errno);
    const QByteArray stray = StrayName(fileName, status.st_ino);
    if (!Name(file.get(), dir, stray)) return forget(errno);
    named = stray;
  }
  if (::close(file.release()) != 0) return forget(errno);
  if (::renameat(dir, named.constData(), dir, fileName.constData()) != 0) return forget(errno);
  // The rename survives a power loss only once the folder entry is on the disk too; the new
  // file is in place by now, so a failure here has nothing to undo.
  ::fsync(dir);
  base_ = mine;
  return SaveResult{};
#else
  const QString target = path();
  const QString folder = QFileInfo(target).absolutePath();
  if (!QDir().mkpath(folder))
    return SaveResult{QCoreApplication::translate("SettingsFile", "the folder %1 cannot be created")
                          .arg(QDir::toNativeSeparators(folder))};
  QLockFile lock(target + QStringLiteral(".lock"));
  if (!TakeLock(lock, LockWait) && lock.error() == QLockFile::LockFailedError)
    return SaveResult{KeptLocked(target + QStringLiteral(".lock"))};
  Settings written = mine;
  if (base_ && QFileInfo(target).isFile()) {
    SettingsFile current(target);
    const LoadResult now = current.Load();
    if (!now.error) written = MergeSettings(now.settings, *base_, mine);
  }
  const std::string line = FormatSettings(written);
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return SaveResult{file.errorString()};
  // Qt 6.4's commit() misses a failed flush of its buffer (a full disk, a size limit) and would
  // rename the truncated file over the records, so flush here and check it.
  const bool complete = file.write(line.data(), qint64(line.size())) == qint64(line.size()) &&
                        file.flush() && file.error() == QFileDevice::NoError;
  if (!complete) {
    const QString reason = file.errorString();
    file.cancelWriting();  // the temporary file goes, the old file stays
    return SaveResult{reason};
  }
  if (!file.commit()) return SaveResult{file.errorString()};
  base_ = mine;
  return SaveResult{};
#endif
}

}  // namespace vorlund
