#include <QApplication>

#include "records/ProgramFolder.h"
#include "records/SettingsFile.h"
#include "window/Language.h"
#include "window/MainWindow.h"
#include "window/Startup.h"

int main(int argc, char* argv[]) {
  // Every argument is answered before the window system is reached, so that --help, --version
  // and a mistyped argument work without a display (over ssh, say).
  if (const auto status = vorlund::AnswerCommandLine(argc, argv, VORLUND_VERSION)) return *status;
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vorlund"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VORLUND_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vorlund.Vorlund"));
  // Before any window or message exists, so that everything the player reads is translated.
  const QString language = vorlund::InstallTranslations(app, QLocale::system());

  const vorlund::SettingsFile settings(
      vorlund::SettingsFile::ChooseLocation(vorlund::ProgramFolder()));
  vorlund::Vorlund2 window(settings);
  window.setLanguage(language);
  if (const auto error = window.Load())
    return vorlund::ShowSettingsError(*error, settings.readPath());
  // Ending the program any way but a crash saves the records: closing the window (which says
  // when the save failed), a termination signal or the desktop session ending.
  const vorlund::TerminationWatch watch(window);
  window.show();
  return app.exec();
}
