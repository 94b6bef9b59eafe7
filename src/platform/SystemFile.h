#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The calls on files that Qt does not offer: opening without waiting, reading
// and syncing a file by its handle, and what the system knows of a file
// beyond its content. Handles are the ones QFile::handle() gives and takes.
// A call that fails leaves its reason in errno, which qt_error_string()
// turns into a message.
namespace SystemFile {

struct Status
{
    // Which file it is, whatever name it was found under.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 linkCount = 0;
    quint32 owner = 0;
    // A pipe, a device or a socket is none; a folder is none either.
    bool isRegularFile = false;
    // A folder in which only a file's or the folder's owner may remove or
    // replace the file, as /tmp.
    bool isSticky = false;
};

// Nothing when there is no status to give; the path follows symbolic links.
std::optional<Status> status(const QString &path);
// The same for the link itself where the path names a symbolic link.
std::optional<Status> linkStatus(const QString &path);
std::optional<Status> status(int handle);

enum class Access { ReadOnly, ReadWrite };
// Opens the file and never waits: a pipe without a writer, which would keep
// an ordinary open waiting for good, opens at once. The handle is not passed
// on to programs started later. -1 on failure.
int openWithoutWaiting(const QString &path, Access access);
void close(int handle);
// Reads up to size bytes: the count read, 0 at the end, -1 on failure.
qint64 read(int handle, char *buffer, qint64 size);
// Waits until what was written through the handle is on the disk. 0 when
// done, -1 on failure.
int sync(int handle);
// The folder's entries of new or removed files are on the disk once this
// returns; a folder that cannot be opened is left alone.
void syncFolder(const QString &folder);

// Whether this process may add and remove files in the folder.
bool mayChangeFolder(const QString &folder);
// The user this process acts as; 0 is the administrator.
quint32 currentUser();

} // namespace SystemFile
