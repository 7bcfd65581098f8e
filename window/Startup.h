// What the program does between main() and the event loop, kept apart so tests can run it.
#pragma once

#include <QString>

#include "records/format/SettingsFormat.h"

namespace vorlund {

// The text shown when the settings file exists but cannot be read.
QString SettingsErrorText(const SettingsError& error, const QString& path);

// Lets SIGTERM, SIGINT and SIGHUP end the program through its normal quit path, so the records
// are saved: the handler only wakes the event loop, which does the rest.
void QuitOnTerminationSignals();

}  // namespace vorlund
