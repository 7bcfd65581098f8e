// Where the settings and records file lives, and reading and writing it there.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "records/format/SettingsFormat.h"

namespace vorlund {

class SettingsFile {
 public:
  // Paths are kept as the system names them, in bytes, from the program's folder to the calls
  // that open the file: a folder named in another character set has no text form that leads
  // back to it.
  struct Location {
    QByteArray read;   // the file read at start-up
    QByteArray write;  // the file written at the end
    Location(QByteArray readPath, QByteArray writePath);
    Location(const QString& readPath, const QString& writePath);
  };
  // Chosen once at start-up. A portable copy whose folder can be written keeps the file beside
  // itself; an installed copy keeps it in the per-user config folder
  // (QStandardPaths::AppConfigLocation); a portable copy in a folder it cannot write reads the
  // per-user file if there is one, else the one beside itself, and writes the per-user file.
  static Location ChooseLocation(
      const QByteArray& programDir,
      const std::function<bool(const QByteArray&)>& folderWritable = &SettingsFile::FolderWritable);
  // Whether a file can be made in the folder, found by making one that never gets a name.
  static bool FolderWritable(const QByteArray& folder);

  // One file, read and written; a path converts, as most callers have just that.
  SettingsFile(const QString& path);  // NOLINT(google-explicit-constructor)
  explicit SettingsFile(const Location& location);
  // The paths as text, for messages.
  QString path() const;
  QString readPath() const;
  const QByteArray& nativePath() const { return path_; }

  struct LoadResult {
    Settings settings;                   // WithinLimits already applied; defaults on an error
    std::optional<SettingsError> error;  // a file that exists but cannot be read
  };
  // Reads readPath() and keeps what it read as the ground the next save stands on. First takes
  // away what saves killed part-way left beside the file that is written. A missing file gives
  // the defaults and no error. Never changes the file.
  LoadResult Load();

  struct SaveResult {
    QString error;  // why the file could not be written, for the player; empty when it was
    explicit operator bool() const { return error.isEmpty(); }
  };
  // Replaces the file at path() as a whole or not at all, so a failure keeps the old records, and
  // leaves no other file behind, even when killed. Creates the folder if needed. Where path() is
  // a symbolic link, the file it leads to is replaced and the link stays.
  // Other copies of the game may share the file: a save holds a lock beside it, reads the file
  // as it is now and writes this copy's changes since Load() or the last save on top of it
  // (MergeSettings). Without a Load() before, the settings are written as they are.
  SaveResult Save(const Settings& settings);

  // For tests: saves as on a file system that cannot make a file without a name (vfat, exFAT).
  static void SimulateNoUnnamedFiles(bool simulate);

 private:
  QByteArray readPath_;
  QByteArray path_;
  // What this copy read or last wrote; what it holds differs from it only by its own changes.
  std::optional<Settings> base_;
};

}  // namespace vorlund
