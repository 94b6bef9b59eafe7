/*
 * Three ways to make file writes fail in a test. FailingDevice wraps a real device and passes
 * writes through until a byte budget runs out, then fails with a fixed reason. Unwritable strips
 * every write permission from a path; if the process can still write, as root can, it also sets
 * the immutable flag, and both are undone on destruction. SmallTmpfs mounts a size-limited tmpfs
 * inside a private mount namespace that is entered once per process. Its fillLeaving fills that
 * tmpfs to an exact number of free bytes.
 */
#include "FileSystemFaults.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

FailingDevice::FailingDevice(QIODevice &file, qint64 bytesLetThrough)
    : m_file(file)
    , m_bytesLeft(bytesLetThrough)
{
    // Unbuffered, so each write reaches writeData at once and the byte budget is counted exactly.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString FailingDevice::reason()
{
    return QStringLiteral("The disk filled up (simulated).");
}

qint64 FailingDevice::readData(char *, qint64)
{
    return -1;
}

qint64 FailingDevice::writeData(const char *data, qint64 size)
{
    // With 5 bytes left and a write of 8, 5 bytes reach the file, m_bytesLeft drops to 0 and the
    // call fails; later writes pass nothing and fail too.
    const qint64 through = qMin(size, m_bytesLeft);
    if (through > 0 && m_file.write(data, through) != through)
        return -1;
    m_bytesLeft -= through;
    if (through == size)
        return size;
    setErrorString(reason());
    return -1;
}

Unwritable::Unwritable(const QString &path)
    : m_path(QFile::encodeName(path))
    , m_permissions(QFile::permissions(path))
{
    const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteUser
        | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QFile::setPermissions(path, m_permissions & ~anyWrite);
    // Permissions do not hold back root; the immutable flag does.
    if (::access(m_path.constData(), W_OK) == 0)
        m_immutable = setImmutable(true);
    // Checked again after trying the flag, because either step alone may leave the path writable.
    if (::access(m_path.constData(), W_OK) == 0)
        m_failure = QStringLiteral("%1 stays writable (no immutable flag: %2)")
                        .arg(path, qt_error_string(errno));
}

Unwritable::~Unwritable()
{
    // The flag is cleared first because an immutable file's permissions cannot be changed.
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(QFile::decodeName(m_path), m_permissions);
}

QString Unwritable::failure() const
{
    return m_failure;
}

bool Unwritable::setImmutable(bool on)
{
    const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // errno is kept across close so the caller's message reports the ioctl failure rather than
    // anything close does.
    const int error = errno;
    ::close(fd);
    errno = error;
    return done;
}

namespace {

// Mounts made after this stay in this process and leave with it.
QString enterPrivateMountNamespace()
{
    // The static initialiser runs once, so the namespace is entered once and every later call
    // returns the same result.
    static QString failure = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("unshare: ") + qt_error_string(errno);
        // Making every mount private stops the tmpfs from propagating back into the parent
        // namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("making mounts private: ") + qt_error_string(errno);
        return QString();
    }();
    return failure;
}

} // namespace

SmallTmpfs::SmallTmpfs(const QString &folder, int kibibytes)
    : m_folder(QFile::encodeName(folder))
{
    m_failure = enterPrivateMountNamespace();
    if (!m_failure.isEmpty())
        return;
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
    m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    if (!m_mounted)
        m_failure = QStringLiteral("mount: ") + qt_error_string(errno);
}

SmallTmpfs::~SmallTmpfs()
{
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

QString SmallTmpfs::failure() const
{
    return m_failure;
}

bool SmallTmpfs::fillLeaving(qint64 freeBytes)
{
    const QByteArray path = m_folder + "/filler";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray page(4096, 'x');
    qint64 size = 0;
    qint64 written = 0;
    // Writes whole pages until the file system refuses. With 65536 bytes written and freeBytes
    // 4096, the filler is cut to 61440 bytes. Any error other than ENOSPC, or fewer bytes written
    // than freeBytes, returns false.
    while ((written = ::write(fd, page.constData(), page.size())) > 0)
        size += written;
    const bool full = written < 0 && errno == ENOSPC;
    const bool filled = full && size >= freeBytes && ::ftruncate(fd, size - freeBytes) == 0;
    ::close(fd);
    return filled;
}
