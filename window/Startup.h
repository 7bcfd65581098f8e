// What the program does between main() and the event loop, kept apart so tests can run it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "records/format/SettingsFormat.h"

namespace vorlund {

class Vorlund2;

// The command line (window/CommandLine.cpp). --help and --version print their text and give
// status 0; any other argument that Qt does not take is one line on standard error and status
// 2; with no arguments left there is no status and the game starts.
// Before the application object exists, only what needs no display is answered: an argument the
// game does not know may still be one of Qt's own (-platform, -style, ...), which only the
// application object takes out; it gets its answer from the second call.
std::optional<int> AnswerCommandLineEarly(int argc, char* argv[], const QString& version);
// Once the application object has taken out Qt's own options.
std::optional<int> AnswerCommandLine(const QStringList& arguments, const QString& version);

// The text shown when the settings file exists but cannot be read.
QString SettingsErrorText(const SettingsError& error, const QString& path);

// Ends the program in order when it is asked to from outside: SIGTERM, SIGINT or SIGHUP, the
// platform asking the application to quit, or the desktop session ending. Whatever window is
// open, the window's Terminate() closes it and saves; the session's request to save first is
// answered too. One watch at a time; destroying it puts the default handling back.
class TerminationWatch : public QObject {
  Q_OBJECT

 public:
  explicit TerminationWatch(Vorlund2& window);
  ~TerminationWatch() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Vorlund2& window_;
};

}  // namespace vorlund
