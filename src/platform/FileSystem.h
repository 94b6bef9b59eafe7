#pragma once

#include <QString>

// File-system queries on path texts, taken exactly as given.
namespace FileSystem {
// True when the path names an existing file; a folder is no file.
bool FileExists(const QString &path);
// Why the system cannot tell whether the path names a file (it is too long,
// a folder on the way may not be searched, the name was given in bytes the
// file system's encoding has no characters for), or why what it names is
// not taken as one (a pipe, a device); empty for a folder, a regular file or
// nothing at all.
QString LookupFailure(const QString &path);
// Why a file that is a pipe, a device or a socket is not taken as a file.
QString NotARegularFile();
// The path as a message or a caption shows it: control characters (a line
// end, a tab, an escape) written as escapes such as \n and \x1B, so that a
// name can neither break the text nor hide in it.
QString ShownName(const QString &path);
// Why no file could be made under the path, from the system's reason. Where
// the volume refused the name itself (FAT volumes refuse " * : < > ? \ |
// and control characters, and say only "Invalid argument" or "Operation not
// permitted"), the characters of the name that such a volume refuses are
// named.
QString CreateFailure(const QString &path, const QString &reason);
// The complete, absolute form of the path, relative to the current folder.
QString GetAbsolutePathName(const QString &path);
// The last path component without what follows its last dot.
QString GetBaseName(const QString &path);
// What follows the last dot of the last path component; empty without a dot.
QString GetExtensionName(const QString &path);
} // namespace FileSystem
