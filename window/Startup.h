// What the program does between main() and the event loop, kept apart so tests can run it.
#pragma once

#include <QObject>
#include <QString>

#include "records/format/SettingsFormat.h"

namespace vorlund {

class Vorlund2;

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
