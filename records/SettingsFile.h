// Where the settings and records file lives, and reading and writing it there.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "records/format/SettingsFormat.h"

namespace vorlund {

class SettingsFile {
 public:
  struct Location {
    QString read;   // the file read at start-up
    QString write;  // the file written at the end
  };
  // Chosen once at start-up. A portable copy whose folder can be written keeps the file beside
  // itself; an installed copy keeps it in the per-user config folder
  // (QStandardPaths::AppConfigLocation); a portable copy in a folder it cannot write reads the
  // per-user file if there is one, else the one beside itself, and writes the per-user file.
  static Location ChooseLocation(
      const QString& programDir,
      const std::function<bool(const QString&)>& folderWritable = &SettingsFile::FolderWritable);
  // Whether a file can be made in the folder, found by making one that never gets a name.
  static bool FolderWritable(const QString& folder);

  // One file, read and written; a path converts, as most callers have just that.
  SettingsFile(QString path);  // NOLINT(google-explicit-constructor)
  explicit SettingsFile(const Location& location);
  QString path() const { return path_; }
  QString readPath() const { return readPath_; }

  struct LoadResult {
    Settings settings;                   // WithinLimits already applied; defaults on an error
    std::optional<SettingsError> error;  // a file that exists but cannot be read
  };
  // Reads readPath(). A missing file gives the defaults and no error. Never changes the file.
  LoadResult Load() const;

  struct SaveResult {
    QString error;  // why the file could not be written, for the player; empty when it was
    explicit operator bool() const { return error.isEmpty(); }
  };
  // Replaces the file at path() as a whole or not at all, so a failure keeps the old records, and
  // leaves no other file behind, even when killed. Creates the folder if needed.
  SaveResult Save(const Settings& settings) const;

 private:
  QString readPath_;
  QString path_;
};

}  // namespace vorlund
