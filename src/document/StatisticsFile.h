#pragma once

#include "FileIdentity.h"
#include "GuessRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;

// The statistics file: one line "guess,target" per record, CR LF after
// every line, nothing else. All failures throw Error naming the file.
namespace StatisticsFile {

QByteArray format(const GuessRecord &record);

// Reads every file format() writes. Also accepted, since their meaning is
// plain: a last line without a line end, LF alone as the line end, and a
// UTF-8 byte-order mark in front, which editors add. Anything else is
// rejected with the line number and what is wrong; the bytes at fault are
// shown as they are, control bytes and bytes above 127 as escapes.
GuessRecord parse(QByteArrayView bytes, const QString &fileName);

// Reads the whole file or fails: every byte the file held when it was
// opened, or an Error. Never waits: what is not a regular file (a pipe, a
// device) is refused. When given, identity receives the file that was read.
GuessRecord read(const QString &fileName, FileIdentity *identity = nullptr);

// Replaces the file only once the new content is completely written and on
// the disk, so a failed write leaves the old file as it was. The new file
// keeps the old one's owner, group and permissions where this process may
// set them. Where the file cannot be replaced without losing something (it
// has other names) or at all (the folder takes no new file, or only its
// owner may replace it), it is written in place instead. Returns the file
// as written.
FileIdentity write(const QString &fileName, const GuessRecord &record);

// Lets tests put a device of their own between write() and the file, to make
// the write fail part-way as a full disk would. Empty: write() writes to the
// file directly.
using WriteDeviceWrapper = std::function<std::unique_ptr<QIODevice>(QIODevice &file)>;
void setWriteDeviceWrapper(WriteDeviceWrapper wrapper);

// Lets tests stand in for the system calls that fail part-way on a bad disk:
// read(2) as read() uses it and fsync(2) as write() uses it. They answer as
// the system calls do, setting errno on failure. An empty member means the
// real call.
struct SystemCalls
{
    std::function<qint64(int fd, char *buffer, qint64 size)> read;
    std::function<int(int fd)> sync;
};
void setSystemCalls(SystemCalls calls);

} // namespace StatisticsFile
