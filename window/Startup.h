// What the program does between main() and the event loop, kept apart so tests can run it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "records/format/SettingsFormat.h"

namespace vorlund {

class Vorlund2;

// The command line (window/CommandLine.cpp), answered before anything needs a display: --help
// and --version print their text and give status 0; any other argument is one line on standard
// error and status 2, except the toolkit's own options (-platform, -style, -display, ...),
// which are known by name and left for Qt to take. No status: the game starts.
std::optional<int> AnswerCommandLine(int argc, char* argv[], const QString& version);

// The text shown when the settings file exists but cannot be read.
QString SettingsErrorText(const SettingsError& error, const QString& path);
// Shows that text and gives the status the start ends with, once the box is closed or the
// program is asked to end from outside; the file is left as it is.
int ShowSettingsError(const SettingsError& error, const QString& path);

class SignalRequests;

// Ends the program in order when it is asked to from outside: SIGTERM, SIGINT or SIGHUP (unless
// the program was started with SIGHUP ignored, as nohup does), the platform asking the
// application to quit, or the desktop session ending. Whatever window is open, the window's
// Terminate() closes it and saves; the session's request to save first is answered too. One
// watch at a time; destroying it puts back the handling it found.
class TerminationWatch : public QObject {
  Q_OBJECT

 public:
  explicit TerminationWatch(Vorlund2& window);
  ~TerminationWatch() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Vorlund2& window_;
  std::unique_ptr<SignalRequests> requests_;
};

}  // namespace vorlund
