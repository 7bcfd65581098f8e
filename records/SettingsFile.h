// Where the settings and records file lives, and reading and writing it there.
#pragma once

#include <QString>
#include <optional>

#include "records/format/SettingsFormat.h"

namespace vorlund {

class SettingsFile {
 public:
  // Chosen once at start-up: the program's folder when it is a writable portable copy, else the
  // per-user config folder (QStandardPaths::AppConfigLocation). Returns the full path of the file.
  static QString ChooseLocation(const QString& programDir);

  explicit SettingsFile(QString path);
  QString path() const { return path_; }

  struct LoadResult {
    Settings settings;                   // WithinLimits already applied; defaults on an error
    std::optional<SettingsError> error;  // a file that exists but cannot be read
  };
  // A missing file gives the defaults and no error. Never changes the file.
  LoadResult Load() const;

  struct SaveResult {
    QString error;  // why the file could not be written, for the player; empty when it was
    explicit operator bool() const { return error.isEmpty(); }
  };
  // Replaces the file as a whole or not at all, so a failure keeps the old records, and leaves
  // no other file behind, even when killed. Creates the folder if needed.
  SaveResult Save(const Settings& settings) const;

 private:
  QString path_;
};

}  // namespace vorlund
