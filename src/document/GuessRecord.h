#pragma once

#include <QVector>

// The user's guesses in the order they were made, each with the target it
// was scored against. Both lists always have the same length.
struct GuessRecord
{
    // Counts are reported as 16-bit integers, so one record holds at most
    // this many entries: counting one more would overflow.
    static constexpr int MaxRecords = 32766;

    QVector<qint16> Guesses;
    QVector<qint16> Targets;
};
