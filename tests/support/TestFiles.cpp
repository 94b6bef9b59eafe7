/*
 * Thin QFile and QDir wrappers that report failure through return values instead of errors.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>

bool TestFiles::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TestFiles::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestFiles::entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Each record is five bytes with a CRLF ending, so three records give fifteen bytes and zero gives
// an empty array.
QByteArray TestFiles::misses(int count)
{
    return QByteArray("1,2\r\n").repeated(count);
}
