#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <optional>

// What protects a file beside its content: owner, group, permission bits and
// extended attributes, which hold the access control list
// (system.posix_acl_access) and whatever other programs attached.
struct FileAttributes
{
    quint32 owner = 0;
    quint32 group = 0;
    // The permission bits, with the set-id and sticky bits.
    quint32 mode = 0;
    QList<QPair<QByteArray, QByteArray>> extended;

    // Nothing when they cannot all be read.
    static std::optional<FileAttributes> of(const QString &fileName);

    // Gives them to the open file behind the handle, as QFile::handle()
    // gives it. False when any of them cannot be given by this process
    // (another owner, a group it is not in, an attribute only the system may
    // set); the file then holds part of them.
    bool giveTo(int handle) const;
};
