#pragma once

#include <QList>
#include <QPair>

class Document;
class QByteArray;
class QSignalSpy;

// The (GuessCount, TargetCount) pairs a spy on Document::Change caught, in
// order, as plain ints so QCOMPARE prints them on a mismatch.
using Counts = QPair<int, int>;
QList<Counts> changes(const QSignalSpy &spy);

// The document's records as "guess,target" pairs separated by blanks, in the
// order played: "2,2 1,3".
QByteArray recordPairs(const Document &document);
