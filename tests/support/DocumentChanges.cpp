#include "DocumentChanges.h"

#include <QSignalSpy>

QList<Counts> changes(const QSignalSpy &spy)
{
    QList<Counts> result;
    for (const QList<QVariant> &arguments : spy)
        result.append({arguments.at(0).value<qint16>(), arguments.at(1).value<qint16>()});
    return result;
}
