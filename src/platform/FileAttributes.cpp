#include "FileAttributes.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// listxattr and getxattr say how much room they need; the answer can grow
// between the two calls, so the call is repeated until it fits.
template<typename Call> std::optional<QByteArray> readGrowing(Call call)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t needed = call(nullptr, 0);
        if (needed < 0)
            return std::nullopt;
        QByteArray buffer(needed, Qt::Uninitialized);
        const ssize_t got = call(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.truncate(got);
            return buffer;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<FileAttributes> FileAttributes::of(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    FileAttributes attributes;
    attributes.owner = status.st_uid;
    attributes.group = status.st_gid;
    attributes.mode = status.st_mode & 07777;

    const std::optional<QByteArray> names = readGrowing(
        [&](char *buffer, size_t size) { return ::listxattr(path.constData(), buffer, size); });
    if (!names) {
        // A file system without extended attributes has none to keep.
        if (errno == ENOTSUP)
            return attributes;
        return std::nullopt;
    }
    for (const QByteArray &name : names->split('\0')) {
        if (name.isEmpty())
            continue;
        const std::optional<QByteArray> value = readGrowing([&](char *buffer, size_t size) {
            return ::getxattr(path.constData(), name.constData(), buffer, size);
        });
        // One that went away meanwhile is not there to keep.
        if (!value && errno == ENODATA)
            continue;
        if (!value)
            return std::nullopt;
        attributes.extended.append({name, *value});
    }
    return attributes;
}

bool FileAttributes::giveTo(int handle) const
{
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return false;
    if ((status.st_uid != owner || status.st_gid != group) && ::fchown(handle, owner, group) != 0)
        return false;
    // A new file may have come with attributes of its own, such as a folder's
    // default access control list.
    const std::optional<QByteArray> present = readGrowing(
        [handle](char *buffer, size_t size) { return ::flistxattr(handle, buffer, size); });
    if (present) {
        for (const QByteArray &name : present->split('\0')) {
            const bool kept = std::any_of(extended.cbegin(), extended.cend(),
                [&](const auto &attribute) { return attribute.first == name; });
            if (!name.isEmpty() && !kept && ::fremovexattr(handle, name.constData()) != 0)
                return false;
        }
    }
    for (const auto &[name, value] : extended) {
        if (::fsetxattr(handle, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    // Last: a change of owner clears the set-id bits, and with an access
    // control list the group bits are its mask, which this sets back as it was.
    return ::fchmod(handle, mode) == 0;
}
