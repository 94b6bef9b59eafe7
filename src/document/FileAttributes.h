#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <sys/types.h>

// What protects a file beside its content: owner, group, permission bits and
// extended attributes, which hold the access control list
// (system.posix_acl_access) and whatever other programs attached.
struct FileAttributes
{
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    QList<QPair<QByteArray, QByteArray>> extended;

    // Nothing when they cannot all be read.
    static std::optional<FileAttributes> of(const QString &fileName);

    // Gives them to the open file fd. False when any of them cannot be given
    // by this process (another owner, a group it is not in, an attribute only
    // the system may set); the file then holds part of them.
    bool giveTo(int fd) const;
};
