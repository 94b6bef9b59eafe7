/*
 * Runs a writer against a QSaveFile and commits it only when neither the writer nor the file
 * reports a failure; any failure cancels the file and throws Error::cannotWrite.
 */
#include "FileExport.h"

#include "platform/Error.h"

#include <QSaveFile>

void exportFile(const QString &fileName, const std::function<QString(QIODevice &)> &write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error::cannotWrite(fileName, file.errorString());
    QString failure = write(file);
    // A failed write leaves the device's own reason, which says more.
    if (file.error() != QFileDevice::NoError)
        failure = file.errorString();
    if (!failure.isEmpty()) {
        file.cancelWriting();
        throw Error::cannotWrite(fileName, failure);
    }
    if (!file.commit())
        throw Error::cannotWrite(fileName, file.errorString());
}
