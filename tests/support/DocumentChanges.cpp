/*
 * Turns what a document did into plain values QCOMPARE can print: the counts each caught Change
 * carried, and the record as guess,target pairs.
 */
#include "DocumentChanges.h"

#include "document/Document.h"

#include <QByteArray>
#include <QSignalSpy>

QList<Counts> changes(const QSignalSpy &spy)
{
    QList<Counts> result;
    for (const QList<QVariant> &arguments : spy)
        result.append({arguments.at(0).value<qint16>(), arguments.at(1).value<qint16>()});
    return result;
}

QByteArray recordPairs(const Document &document)
{
    QByteArray lines;
    const GuessRecord &record = document.guessRecord();
    for (qsizetype i = 0; i < record.Guesses.size(); ++i)
        lines += QByteArray::number(record.Guesses.at(i)) + ','
            + QByteArray::number(record.Targets.at(i)) + ' ';
    // trimmed drops the blank after the last pair.
    return lines.trimmed();
}
