#include "InPlaceWrite.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/SystemFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>

namespace {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsFile)
};

// The copy of a file's old content, under a name made from the file's device
// and inode, so that it is found again whatever name the file is opened by.
QString copyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/unfinished-saves");
}

QString copyPathFor(const SystemFile::Status &file)
{
    return copyFolder() + QStringLiteral("/%1-%2.zelv").arg(file.device).arg(file.inode);
}

// The new content is kept beside the copy of the old one, so that a file
// found later under the same device and inode is recognised as the one cut
// off, and not taken for another file that got its inode since.
QString newTextPathFor(const QString &copyPath)
{
    return copyPath + QStringLiteral(".new");
}

QString saveWhole(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return file.errorString();
    return QString();
}

// Empty when the copy is on the disk, else why not.
QString keepCopy(const QString &copyPath, QByteArrayView old, QByteArrayView bytes)
{
    const QString folder = copyFolder();
    // The user's statistics are theirs alone.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return Texts::tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    // The copy of the old content comes last: it is what marks a write as
    // under way.
    QString failure = saveWhole(newTextPathFor(copyPath), bytes);
    if (failure.isEmpty())
        failure = saveWhole(copyPath, old);
    SystemFile::syncFolder(folder);
    return failure;
}

void dropCopy(const QString &copyPath)
{
    QFile::remove(copyPath);
    QFile::remove(newTextPathFor(copyPath));
    SystemFile::syncFolder(copyFolder());
}

// Whether the file holds what a write from old to new leaves when it is cut
// off: every byte the old or the new one at its place.
bool isCutOffWrite(QByteArrayView file, QByteArrayView old, QByteArrayView bytes)
{
    if (file.size() < qMin(old.size(), bytes.size())
        || file.size() > qMax(old.size(), bytes.size()))
        return false;
    for (qsizetype i = 0; i < file.size(); ++i) {
        const bool asOld = i < old.size() && file[i] == old[i];
        const bool asNew = i < bytes.size() && file[i] == bytes[i];
        if (!asOld && !asNew)
            return false;
    }
    return true;
}

QByteArray readAll(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// Puts the old content back after a failed write: an append is cut off, a
// rewrite written over again, on the disk space the old content took.
QString putBack(
    QFileDevice &file, QByteArrayView old, bool appended, const InPlaceWrite::Steps &steps)
{
    if (!appended && (!file.seek(0) || file.write(old.data(), old.size()) != old.size()))
        return file.errorString();
    if (!file.resize(old.size()))
        return file.errorString();
    return steps.sync(file);
}

QString readWhole(QFileDevice &file, qint64 size, QByteArray &bytes)
{
    bytes = file.read(size);
    if (bytes.size() != size)
        return file.error() != QFileDevice::NoError
            ? file.errorString()
            : Texts::tr("It changed while it was being saved.");
    return QString();
}

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    throw Error::cannotWrite(fileName, reason);
}

} // namespace

void InPlaceWrite::write(const QString &fileName, QByteArrayView bytes, const Steps &steps)
{
    QFile file(fileName);
    const int handle = SystemFile::openWithoutWaiting(fileName, SystemFile::Access::ReadWrite);
    if (handle < 0)
        fail(fileName, qt_error_string(errno));
    if (!file.open(
            handle, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        SystemFile::close(handle);
        fail(fileName, file.errorString());
    }
    const std::optional<SystemFile::Status> status = SystemFile::status(handle);
    if (!status)
        fail(fileName, qt_error_string(errno));
    if (!status->isRegularFile)
        fail(fileName, FileSystem::NotARegularFile());
    QByteArray old;
    QString failure = readWhole(file, status->size, old);
    if (!failure.isEmpty())
        fail(fileName, failure);
    if (bytes == old)
        return;

    const QString copyPath = copyPathFor(*status);
    failure = keepCopy(copyPath, old, bytes);
    if (!failure.isEmpty())
        fail(fileName,
            Texts::tr("No copy of its old content could be kept while it is written: "
                      "%1\nThe file is left as it was.")
                .arg(failure));

    const bool appending = bytes.startsWith(old);
    if (!file.seek(appending ? old.size() : 0))
        failure = file.errorString();
    if (failure.isEmpty())
        failure = steps.write(file, appending ? bytes.sliced(old.size()) : bytes);
    if (failure.isEmpty() && bytes.size() < old.size() && !file.resize(bytes.size()))
        failure = file.errorString();
    if (failure.isEmpty())
        failure = steps.sync(file);
    if (failure.isEmpty()) {
        dropCopy(copyPath);
        return;
    }
    if (putBack(file, old, appending, steps).isEmpty()) {
        dropCopy(copyPath);
        fail(fileName,
            failure + QLatin1Char('\n') + Texts::tr("The file still holds its old records."));
    }
    fail(fileName,
        failure + QLatin1Char('\n')
            + Texts::tr("The file may hold part of the new records. Its old records are "
                        "kept in %1 and are put back when the file is next opened or "
                        "saved.")
                  .arg(QDir::toNativeSeparators(copyPath)));
}

QString InPlaceWrite::recover(const QString &fileName)
{
    const std::optional<SystemFile::Status> status = SystemFile::status(fileName);
    if (!status || !status->isRegularFile)
        return QString();
    const QString copyPath = copyPathFor(*status);
    if (!QFile::exists(copyPath))
        return QString();
    bool haveOld = false;
    bool haveNew = false;
    bool haveFile = false;
    const QByteArray old = readAll(copyPath, &haveOld);
    const QByteArray bytes = readAll(newTextPathFor(copyPath), &haveNew);
    const QByteArray now = readAll(fileName, &haveFile);
    // Another file that got the inode since, or a file changed since by
    // someone else, is not touched.
    if (!haveOld || !haveNew || !haveFile || !isCutOffWrite(now, old, bytes))
        return QString();
    // Finished but for removing the copy: the new content stays.
    if (now == bytes || now == old) {
        dropCopy(copyPath);
        return QString();
    }
    QFile file(fileName);
    QString failure;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        failure = file.errorString();
    else if (file.write(old) != old.size() || !file.resize(old.size()))
        failure = file.errorString();
    else if (SystemFile::sync(file.handle()) != 0)
        failure = qt_error_string(errno);
    if (!failure.isEmpty())
        return Texts::tr("An earlier save into it was cut off, and its old records cannot be put "
                         "back from %1: %2")
            .arg(QDir::toNativeSeparators(copyPath), failure);
    dropCopy(copyPath);
    return QString();
}
