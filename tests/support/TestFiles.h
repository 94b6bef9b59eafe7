#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain file access for checking what the program wrote, byte for byte.
namespace TestFiles {
// False when the file could not be written completely.
bool write(const QString &path, const QByteArray &bytes);
// The whole content; empty for a missing file, so check existence apart.
QByteArray read(const QString &path);
// Names in a folder, hidden ones included, sorted.
QStringList entries(const QString &folder);
// A statistics file with the given number of records, all of them "1,2".
QByteArray misses(int count);
} // namespace TestFiles
