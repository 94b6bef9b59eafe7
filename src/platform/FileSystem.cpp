#include "FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

bool FileSystem::FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString FileSystem::LookupFailure(const QString &path)
{
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) == 0)
        return QString();
    if (errno != ENOENT && errno != ENOTDIR)
        return qt_error_string(errno);
    // Bytes that the encoding has no character for were decoded as the
    // replacement character, so the name looked up is not the one given.
    if (path.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("FileSystem",
            "The name holds bytes that are not valid "
            "in the file system's encoding.");
    return QString();
}

QString FileSystem::NotARegularFile()
{
    return QCoreApplication::translate("FileSystem", "It is not a regular file.");
}

QString FileSystem::GetAbsolutePathName(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QString FileSystem::GetBaseName(const QString &path)
{
    return QFileInfo(QDir::fromNativeSeparators(path)).completeBaseName();
}

QString FileSystem::GetExtensionName(const QString &path)
{
    return QFileInfo(QDir::fromNativeSeparators(path)).suffix();
}
