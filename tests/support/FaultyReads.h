#pragma once

#include <QtGlobal>
#include <cerrno>
#include <unistd.h>

// Stands in for read(2): gives at most `chunk` bytes a call, and once
// `faultAt` bytes have been given (never when negative) fails with EIO, as a
// bad block does, or reports the end of the file, as a file that shrank
// while it was read would.
struct FaultyReads
{
    enum Fault { Eio, EarlyEnd };

    qint64 chunk;
    qint64 faultAt = -1;
    Fault fault = Eio;
    qint64 given = 0;

    qint64 operator()(int fd, char *buffer, qint64 size)
    {
        if (faultAt >= 0 && given >= faultAt) {
            if (fault == EarlyEnd)
                return 0;
            errno = EIO;
            return -1;
        }
        qint64 wanted = qMin(size, chunk);
        if (faultAt >= 0)
            wanted = qMin(wanted, faultAt - given);
        const qint64 got = ::read(fd, buffer, size_t(wanted));
        if (got > 0)
            given += got;
        return got;
    }
};
