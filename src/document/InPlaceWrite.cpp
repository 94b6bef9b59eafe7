#include "InPlaceWrite.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString copyPathFor(const struct stat &file)
{
    return copyFolder() + QStringLiteral("/%1-%2.zelv").arg(file.st_dev).arg(file.st_ino);
}

// The folder's entry for a new or removed file is on the disk only once the
// folder itself is.
void syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Empty when the copy is on the disk, else why not.
QString keepCopy(const QString &copyPath, QByteArrayView bytes)
{
    const QString folder = copyFolder();
    // The user's statistics are theirs alone.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return Texts::tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    QSaveFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || copy.write(bytes.data(), bytes.size()) != bytes.size() || !copy.commit())
        return copy.errorString();
    syncFolder(folder);
    return QString();
}

void dropCopy(const QString &copyPath)
{
    QFile::remove(copyPath);
    syncFolder(copyFolder());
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
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(fileName, qt_error_string(errno));
    if (!file.open(
            fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(fileName, file.errorString());
    }
    struct stat status;
    if (::fstat(fd, &status) != 0)
        fail(fileName, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        fail(fileName, FileSystem::NotARegularFile());
    QByteArray old;
    QString failure = readWhole(file, status.st_size, old);
    if (!failure.isEmpty())
        fail(fileName, failure);
    if (bytes == old)
        return;

    const QString copyPath = copyPathFor(status);
    failure = keepCopy(copyPath, old);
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
    struct stat status;
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QString();
    const QString copyPath = copyPathFor(status);
    QFile copy(copyPath);
    if (!copy.exists())
        return QString();
    const QString broken = Texts::tr("An earlier save into it was cut off, and its old records "
                                     "cannot be put back from %1: %2");
    if (!copy.open(QIODevice::ReadOnly))
        return broken.arg(QDir::toNativeSeparators(copyPath), copy.errorString());
    const QByteArray old = copy.readAll();
    QFile file(fileName);
    QString failure;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        failure = file.errorString();
    else if (file.write(old) != old.size() || !file.resize(old.size()))
        failure = file.errorString();
    else if (::fsync(file.handle()) != 0)
        failure = qt_error_string(errno);
    if (!failure.isEmpty())
        return broken.arg(QDir::toNativeSeparators(copyPath), failure);
    dropCopy(copyPath);
    return QString();
}
