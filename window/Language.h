// The player's language: the game's own translation and Qt's for its standard buttons, chosen
// from the languages the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them). English is the game's own text and needs no translation.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace vorlund {

// The languages the game is translated into, as in translations/vorlund_<code>.ts.
QStringList TranslatedLanguages();

// The translation to use for the locale's languages, in the player's order of preference: the
// first one the game has, or empty (English) when English or the "C" locale comes first or
// none is translated. A language asked for without a region, or with another region, takes the
// region the game has ("pt" and "pt_PT" are "pt_BR").
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the game's translation and Qt's own for the chosen language into app; the
// translators live as long as app. Returns the language installed, empty for English.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace vorlund
