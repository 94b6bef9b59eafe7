#pragma once

#include <QList>
#include <QPair>

class QSignalSpy;

// The (GuessCount, TargetCount) pairs a spy on Document::Change caught, in
// order, as plain ints so QCOMPARE prints them on a mismatch.
using Counts = QPair<int, int>;
QList<Counts> changes(const QSignalSpy &spy);
