#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

class QFileDevice;

// Writing into a file itself, where it cannot be replaced by a new one: the
// file's other names and its folder's rules stay as they are. Whatever stops
// the write, the file reads as its old content or its new one: a copy of the
// old content is kept in the user's data folder until the new one is on the
// disk, and put back if the write fails or is cut off.
namespace InPlaceWrite {

// How bytes reach the disk; each answers the reason of a failure, or
// nothing.
struct Steps
{
    std::function<QString(QFileDevice &file, QByteArrayView bytes)> write;
    std::function<QString(QFileDevice &file)> sync;
};

// Writes bytes as the file's whole content. A file that only grows is
// appended to. Throws Error naming the file, what went wrong and what the
// file holds afterwards.
void write(const QString &fileName, QByteArrayView bytes, const Steps &steps);

// Puts back the old content of a file whose write was cut off (the program
// was killed, the power failed), so that it reads as it did before. Nothing
// to do for other files. Answers why it could not, or nothing.
QString recover(const QString &fileName);

} // namespace InPlaceWrite
