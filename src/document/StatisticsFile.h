#pragma once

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
// plain: a last line without a line end, and LF alone as the line end.
// Anything else is rejected with the line number and what is wrong.
GuessRecord parse(QByteArrayView bytes, const QString &fileName);

GuessRecord read(const QString &fileName);

// Replaces the file only once the new content is completely written, so a
// failed write leaves the old file as it was.
void write(const QString &fileName, const GuessRecord &record);

// Lets tests put a device of their own between write() and the file, to make
// the write fail part-way as a full disk would. Empty: write() writes to the
// file directly.
using WriteDeviceWrapper = std::function<std::unique_ptr<QIODevice>(QIODevice &file)>;
void setWriteDeviceWrapper(WriteDeviceWrapper wrapper);

}
