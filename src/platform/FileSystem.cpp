/*
 * Answers questions about path texts through QFileInfo and POSIX stat, and turns system failures
 * into translated messages a person can read. LookupFailure and CreateFailure return either empty
 * text or a reason. ShownName escapes control characters so a path can sit inside a message, and
 * CreateFailure uses it to list the control characters it names. The path helpers convert between
 * native and Qt separators around QFileInfo.
 */
#include "FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

bool FileSystem::FileExists(const QString &path)
{
    // An empty path is never an existing file, and QFileInfo is not asked.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() also holds for a folder, and isFile() leaves folders out.
    return info.exists() && info.isFile();
}

QString FileSystem::LookupFailure(const QString &path)
{
    struct stat status;
    if (path.isEmpty())
        return QString();
    // A pipe, a device or a socket exists but gets NotARegularFile, while a regular file or a
    // folder gets empty text.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) ? QString() : NotARegularFile();
    // ENOENT and ENOTDIR both mean nothing is there. Any other errno, such as a name that is too
    // long, is returned as the system's own text.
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

QString FileSystem::ShownName(const QString &path)
{
    QString shown;
    for (const QChar c : QDir::toNativeSeparators(path)) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            shown += QLatin1String("\\n");
        else if (code == u'\t')
            shown += QLatin1String("\\t");
        else if (code == u'\r')
            shown += QLatin1String("\\r");
        else if (c.category() == QChar::Other_Control || code == 0x2028 || code == 0x2029)
            shown += code <= 0xFF
                ? QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'))
                : QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString FileSystem::CreateFailure(const QString &path, const QString &reason)
{
    // Only these two reasons can stand for a refused name. Every other reason comes back
    // unchanged.
    if (reason != qt_error_string(EINVAL) && reason != qt_error_string(EPERM))
        return reason;
    QStringList refused;
    // Only the last component is scanned. Each refused character is listed once, in the order
    // first seen. For "a:b?:" the list is ": ?".
    for (const QChar c : QFileInfo(path).fileName()) {
        const QString shown = c.unicode() < 0x20 ? ShownName(c) : QString(c);
        if ((c.unicode() < 0x20 || QStringLiteral("\"*:<>?\\|").contains(c))
            && !refused.contains(shown))
            refused.append(shown);
    }
    if (refused.isEmpty())
        return reason;
    return reason + QLatin1Char('\n')
        + QCoreApplication::translate("FileSystem",
            "The volume may not take these characters in "
            "file names: %1")
              .arg(refused.join(QLatin1Char(' ')));
}

QString FileSystem::GetAbsolutePathName(const QString &path)
{
    // Relative paths are resolved against the current folder, then cleaned: in /home/x,
    // "a/../b.txt" gives "/home/x/b.txt".
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QString FileSystem::GetBaseName(const QString &path)
{
    // Native separators become '/' first so that QFileInfo splits on them. "deck.v2.txt" gives
    // "deck.v2".
    return QFileInfo(QDir::fromNativeSeparators(path)).completeBaseName();
}

QString FileSystem::GetExtensionName(const QString &path)
{
    // "deck.v2.txt" gives "txt", and "deck" gives empty text.
    return QFileInfo(QDir::fromNativeSeparators(path)).suffix();
}
