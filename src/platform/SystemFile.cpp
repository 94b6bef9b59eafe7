/*
 * Wraps the POSIX calls behind SystemFile. Each path is turned into bytes by QFile::encodeName and
 * passed straight to stat, lstat, open, faccessat and the rest, and the result comes back as the
 * system gives it, so errno keeps the reason for any failure. The three status calls share one
 * conversion into Status. Handles are plain descriptors, and the caller closes them with close().
 */
#include "SystemFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SystemFile::Status statusFrom(const struct stat &status)
{
    SystemFile::Status result;
    result.device = status.st_dev;
    result.inode = status.st_ino;
    result.size = status.st_size;
    // Seconds and nanoseconds are folded into one count: 2 s and 500 ns become 2000000500.
    result.modifiedNanoseconds
        = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    result.linkCount = qint64(status.st_nlink);
    result.owner = status.st_uid;
    result.isRegularFile = S_ISREG(status.st_mode);
    result.isSticky = (status.st_mode & S_ISVTX) != 0;
    return result;
}

} // namespace

std::optional<SystemFile::Status> SystemFile::status(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return statusFrom(status);
}

std::optional<SystemFile::Status> SystemFile::linkStatus(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return statusFrom(status);
}

std::optional<SystemFile::Status> SystemFile::status(int handle)
{
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return std::nullopt;
    return statusFrom(status);
}

int SystemFile::openWithoutWaiting(const QString &path, Access access)
{
    // O_NONBLOCK stays on the handle after the open, so a read from a pipe with no data waiting
    // returns -1 at once instead of waiting.
    const int flags = access == Access::ReadOnly ? O_RDONLY : O_RDWR;
    return ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
}

void SystemFile::close(int handle)
{
    ::close(handle);
}

qint64 SystemFile::read(int handle, char *buffer, qint64 size)
{
    return ::read(handle, buffer, size_t(size));
}

int SystemFile::sync(int handle)
{
    return ::fsync(handle);
}

void SystemFile::syncFolder(const QString &folder)
{
    const int handle
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

bool SystemFile::mayChangeFolder(const QString &folder)
{
    // AT_EACCESS checks as the effective user, the one currentUser() gives. Adding or removing an
    // entry needs both write and search permission on the folder.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS)
        == 0;
}

quint32 SystemFile::currentUser()
{
    return ::geteuid();
}
