#pragma once

#include "platform/SystemFile.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// Tells one version of a file from another without reading it: which file
// it is (device and inode), its size and the time it was last written.
// Another program that writes the file, or replaces it by a new one, changes
// at least one of them.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;

    static FileIdentity of(const SystemFile::Status &status);
    // Nothing when no file can be found under the name.
    static std::optional<FileIdentity> ofFile(const QString &fileName);

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size
            && a.modifiedNanoseconds == b.modifiedNanoseconds;
    }
    friend bool operator!=(const FileIdentity &a, const FileIdentity &b) { return !(a == b); }
};
