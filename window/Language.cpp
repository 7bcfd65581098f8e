#include "window/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorlund {

namespace {

const char kTranslationsFolder[] = ":/i18n";

QString TranslationFile(const QString& language) {
  return QStringLiteral("%1/vorlund_%2.qm").arg(QLatin1String(kTranslationsFolder), language);
}

}  // namespace

QStringList TranslatedLanguages() {
  QStringList languages;
  const QStringList files = QDir(QLatin1String(kTranslationsFolder))
                                .entryList({QStringLiteral("vorlund_*.qm")}, QDir::Files);
  for (const QString& file : files)
    languages << QFileInfo(file).completeBaseName().mid(int(qstrlen("vorlund_")));
  languages.sort();
  return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
  const QStringList available = TranslatedLanguages();
  for (qsizetype i = 0; i < uiLanguages.size(); ++i) {
    QString wanted = uiLanguages[i];
    wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
    // "de_DE.UTF-8" or "de_DE@euro" name the language as the first part.
    wanted = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
    if (language.isEmpty()) continue;
    if (language == QLatin1String("en")) return QString();
    // The "C" locale asks for English only when it comes first (LANG=C): Qt also puts one
    // after a language it does not know (LANGUAGE=zz:it gives zz, C, it, ...).
    if (language == QLatin1String("c")) {
      if (i == 0) return QString();
      continue;
    }
    // Script parts ("zh_Hans_CN") are dropped: only the language and its region count.
    const QStringList parts = wanted.split(QLatin1Char('_'));
    const QString region = parts.size() > 1 ? parts.last().toUpper() : QString();
    if (!region.isEmpty() && available.contains(language + QLatin1Char('_') + region))
      return language + QLatin1Char('_') + region;
    if (available.contains(language)) return language;
    // Another region of a language the game has takes the game's ("pt_PT" is "pt_BR").
    for (const QString& have : available)
      if (have.startsWith(language + QLatin1Char('_'))) return have;
  }
  return QString();
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  const QString language = ChooseLanguage(locale.uiLanguages());
  if (language.isEmpty()) return QString();
  auto* game = new QTranslator(&app);
  if (!game->load(TranslationFile(language))) {
    delete game;
    return QString();
  }
  QCoreApplication::installTranslator(game);
  // Qt's standard buttons in the same language; where Debian's Qt translations are missing
  // they stay English and the rest is still translated.
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  return language;
}

}  // namespace vorlund
