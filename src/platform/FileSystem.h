#pragma once

#include <QString>

// File-system queries on path texts, taken exactly as given.
namespace FileSystem {
// True when the path names an existing file; a folder is no file.
bool FileExists(const QString &path);
// The complete, absolute form of the path, relative to the current folder.
QString GetAbsolutePathName(const QString &path);
// The last path component without what follows its last dot.
QString GetBaseName(const QString &path);
// What follows the last dot of the last path component; empty without a dot.
QString GetExtensionName(const QString &path);
}
