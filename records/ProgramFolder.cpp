/*
 * Reads the folder as raw bytes from the system's link to the running program, falling back to
 * Qt's answer, and derives from those bytes a path for Qt.
 */
#include "records/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>
#endif

namespace vorlund {

QByteArray ProgramFolder() {
#ifdef Q_OS_LINUX
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  // A full buffer may mean a path cut short, so it is not used.
  if (length > 0 && size_t(length) < sizeof path) {
    const QByteArray program(path, length);
    const qsizetype slash = program.lastIndexOf('/');
    // For a program directly in the root, left(0) would be empty.
    if (slash == 0) return "/";
    if (slash > 0) return program.left(slash);
  }
#endif
  return QFile::encodeName(QCoreApplication::applicationDirPath());
}

QString ProgramFolderForQt() {
  const QByteArray folder = ProgramFolder();
  const QString text = QFile::decodeName(folder);
  if (QFile::encodeName(text) == folder) return text;
#ifdef Q_OS_LINUX
  // Static, so repeated calls share one handle.
  static const int handle = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (handle >= 0) return QStringLiteral("/proc/self/fd/%1").arg(handle);
#endif
  return text;
}

}  // namespace vorlund
