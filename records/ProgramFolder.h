// The folder that holds the running program, where a portable copy keeps its records and finds
// its help.
#pragma once

#include <QByteArray>
#include <QString>

namespace vorlund {

// The folder as the system names it. Bytes, since a copy on an old stick may sit in a folder
// named in another character set, which no conversion to text keeps.
QByteArray ProgramFolder();

// A path to the same folder that Qt's file classes can take: its own name where that converts
// to text and back unchanged, otherwise a path through a handle on the folder that stays open
// for the life of the program (/proc/self/fd/N).
QString ProgramFolderForQt();

}  // namespace vorlund
