#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>

bool FileSystem::FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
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
