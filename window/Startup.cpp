#include "window/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSessionManager>
#include <functional>
#include <iterator>

#include "window/MainWindow.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

namespace vorlund {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("SettingsError", text);
}

// The reader's items by the names its descriptions give them.
const char* const kItemNames[] = {
    QT_TRANSLATE_NOOP("SettingsError", "level"),
    QT_TRANSLATE_NOOP("SettingsError", "columns"),
    QT_TRANSLATE_NOOP("SettingsError", "rows"),
    QT_TRANSLATE_NOOP("SettingsError", "mines"),
    QT_TRANSLATE_NOOP("SettingsError", "Marks option"),
    QT_TRANSLATE_NOOP("SettingsError", "window left edge"),
    QT_TRANSLATE_NOOP("SettingsError", "window top edge"),
    QT_TRANSLATE_NOOP("SettingsError", "Beginner best time"),
    QT_TRANSLATE_NOOP("SettingsError", "Intermediate best time"),
    QT_TRANSLATE_NOOP("SettingsError", "Expert best time"),
    QT_TRANSLATE_NOOP("SettingsError", "Beginner record holder"),
    QT_TRANSLATE_NOOP("SettingsError", "Intermediate record holder"),
    QT_TRANSLATE_NOOP("SettingsError", "Expert record holder"),
    QT_TRANSLATE_NOOP("SettingsError", "Display all option"),
    QT_TRANSLATE_NOOP("SettingsError", "Big Buttons option"),
    // What an item should have been, and why a file could not be opened.
    QT_TRANSLATE_NOOP("SettingsError", "a whole number"),
    QT_TRANSLATE_NOOP("SettingsError", "#TRUE# or #FALSE#"),
    QT_TRANSLATE_NOOP("SettingsError", "a text in double quotes"),
    QT_TRANSLATE_NOOP("SettingsError", "it is a folder"),
    QT_TRANSLATE_NOOP("SettingsError", "it is not a regular file"),
};

// A known phrase in the player's language; anything else (a system's error text) as it is.
QString Phrase(const QString& english) {
  for (const char* known : kItemNames)
    if (english == QLatin1String(known)) return Tr(known);
  return english;
}

// The reader is plain C++ and describes its errors in English; the descriptions follow a few
// fixed patterns, which are put into the player's language here. One that matches none is
// shown as it stands.
QString TranslatedDescription(const std::string& description) {
  static const struct {
    const char* pattern;
    const char* text;
  } kPatterns[] = {
      {R"(^The settings file ends before item (\d+) \((.+)\)\.$)",
       QT_TRANSLATE_NOOP("SettingsError", "The settings file ends before item %1 (%2).")},
      {R"(^The settings file's item (\d+) \((.+)\) is not (.+)\.$)",
       QT_TRANSLATE_NOOP("SettingsError", "The settings file's item %1 (%2) is not %3.")},
      {R"(^The number in the settings file's item (\d+) \((.+)\) does not fit in (\d+) bits\.$)",
       QT_TRANSLATE_NOOP("SettingsError",
                         "The number in the settings file's item %1 (%2) does not fit in %3 "
                         "bits.")},
      {R"(^The settings file ends inside the text of item (\d+) \((.+)\): its closing quote is missing\.$)",
       QT_TRANSLATE_NOOP("SettingsError",
                         "The settings file ends inside the text of item %1 (%2): its closing "
                         "quote is missing.")},
      {R"(^The settings file's line goes on after its last item \((.+)\)\.$)",
       QT_TRANSLATE_NOOP("SettingsError",
                         "The settings file's line goes on after its last item (%1).")},
      {R"(^The settings file cannot be opened: (.+)\.$)",
       QT_TRANSLATE_NOOP("SettingsError", "The settings file cannot be opened: %1.")},
      {R"(^The settings file cannot be read: (.+)\.$)",
       QT_TRANSLATE_NOOP("SettingsError", "The settings file cannot be read: %1.")},
      {R"(^The settings file is far too large to be a settings file\.$)",
       QT_TRANSLATE_NOOP("SettingsError",
                         "The settings file is far too large to be a settings file.")},
  };
  const QString english = QString::fromStdString(description);
  for (const auto& known : kPatterns) {
    const QRegularExpressionMatch match =
        QRegularExpression(QLatin1String(known.pattern)).match(english);
    if (!match.hasMatch()) continue;
    // All at once, so that a "%" in a captured file name is never taken for a placeholder.
    const QString text = Tr(known.text);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const int n = i + 1 < text.size() ? text.at(i + 1).digitValue() : -1;
      if (text.at(i) == QLatin1Char('%') && n >= 1 && n <= match.lastCapturedIndex()) {
        out += Phrase(match.captured(n));
        ++i;
      } else {
        out += text.at(i);
      }
    }
    return out;
  }
  return english;
}

}  // namespace

QString SettingsErrorText(const SettingsError& error, const QString& path) {
  return QCoreApplication::translate("SettingsError",
                                     "Vorlund cannot read its settings file.\n\nError %1: "
                                     "%2\n\nFile: %3\n\nRepair or remove the file, then "
                                     "start the game again.")
      .arg(QString::number(error.Number), TranslatedDescription(error.Description),
           QDir::toNativeSeparators(path));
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

// The termination signals, handed to the event loop as calls of `request`. A SIGHUP that was
// ignored when the program started stays ignored: whoever started it so (nohup) wants it to
// outlive the terminal. SIGINT is taken even so, as a shell starts background jobs with it
// ignored and a SIGINT sent to the game on purpose should still end it. One at a time.
class SignalRequests : public QObject {
 public:
  explicit SignalRequests(std::function<void()> request) {
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
      return;
    requested = 0;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    // The listener stays on: every request is read off, and each one is passed on.
    connect(notifier, &QSocketNotifier::activated, this, [request = std::move(request)] {
      char bytes[64];
      while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
      }
      request();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(TerminationSignals); ++i) {
      const int number = TerminationSignals[i];
      if (::sigaction(number, nullptr, &found_[i]) != 0) continue;
      if (number == SIGHUP && found_[i].sa_handler == SIG_IGN) continue;
      installed_[i] = ::sigaction(number, &action, nullptr) == 0;
    }
#else
    Q_UNUSED(request);
#endif
  }

  ~SignalRequests() override {
#ifdef Q_OS_UNIX
    for (size_t i = 0; i < std::size(TerminationSignals); ++i)
      if (installed_[i]) ::sigaction(TerminationSignals[i], &found_[i], nullptr);
    ::alarm(0);
    for (int& fd : signalPipe) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
#endif
  }

 private:
#ifdef Q_OS_UNIX
  struct sigaction found_[std::size(TerminationSignals)] = {};
  bool installed_[std::size(TerminationSignals)] = {};
#endif
};

int ShowSettingsError(const SettingsError& error, const QString& path) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Vorlund"), SettingsErrorText(error, path),
                  QMessageBox::Ok);
  // Asked to end from outside, it ends as its own button ends it.
  const SignalRequests requests([&box] { box.done(QMessageBox::Ok); });
  box.exec();
  return 1;
}

TerminationWatch::TerminationWatch(Vorlund2& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
  // The session saves first and may end the program later, or not at all when the logout is
  // cancelled: the records are saved, with a name typed into an open record entry, and the
  // game goes on.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { window_.SaveReportingToStandardError(); });
  // Every request ends the program if the one before has not yet.
  requests_ = std::make_unique<SignalRequests>([this] { window_.Terminate(); });
}

TerminationWatch::~TerminationWatch() {
  QCoreApplication::instance()->removeEventFilter(this);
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
