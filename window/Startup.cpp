#include "window/Startup.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>
#endif

namespace vorlund {

QString SettingsErrorText(const SettingsError& error, const QString& path) {
  return QStringLiteral(
             "Vorlund cannot read its settings file.\n\nError %1: %2\n\nFile: %3\n\n"
             "Repair or remove the file, then start the game again.")
      .arg(error.Number)
      .arg(QString::fromStdString(error.Description), QDir::toNativeSeparators(path));
}

#ifdef Q_OS_UNIX

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier =
      new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
    notifier->setEnabled(false);
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
    QCoreApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

#else

// Elsewhere the session ends programs through the toolkit's own quit path.
void QuitOnTerminationSignals() {}

#endif

}  // namespace vorlund
