#include "window/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include "window/MainWindow.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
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

constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Should the orderly end ever get stuck, the program still ends this long after the first
// request; the records file is replaced whole or not at all, so a cut-off save loses nothing
// that was on the disk.
constexpr unsigned LastResortSeconds = 5;

int signalPipe[2] = {-1, -1};
volatile sig_atomic_t requested = 0;

void OnSignal(int) {
  const int saved = errno;
  if (!requested) {
    requested = 1;
    ::alarm(LastResortSeconds);
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

#endif

TerminationWatch::TerminationWatch(Vorlund2& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
  // The session saves first and may end the program later, or not at all when the logout is
  // cancelled: the records are saved, with a name typed into an open record entry, and the
  // game goes on.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { window_.SaveReportingToStandardError(); });
#ifdef Q_OS_UNIX
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  requested = 0;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  // The listener stays on: every request is read off, and each one ends the program if the one
  // before has not yet.
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    char bytes[64];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    window_.Terminate();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : TerminationSignals) sigaction(s, &action, nullptr);
#endif
}

TerminationWatch::~TerminationWatch() {
  QCoreApplication::instance()->removeEventFilter(this);
#ifdef Q_OS_UNIX
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int s : TerminationSignals) sigaction(s, &action, nullptr);
  ::alarm(0);
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
#endif
}

bool TerminationWatch::eventFilter(QObject* watched, QEvent* event) {
  // The platform's quit (the session ending, a dock's Quit) would ask every window to close,
  // which a modal dialog refuses; the window ends the program itself instead. Once the window
  // has closed, the quit that follows is the program's own and goes its way.
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() &&
      !window_.closed()) {
    window_.Terminate();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vorlund
