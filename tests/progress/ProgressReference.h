#pragma once

#include "progress/PlayedGuess.h"
#include "progress/ProgressScope.h"
#include "progress/Sittings.h"

#include <QString>
#include <map>
#include <vector>

// The table progress_reference.py writes: short histories of play, each with
// what the progress views must show for it, and the band far along.
struct ReferencePoint
{
    qint64 guesses;
    double excess;
    double low;
    double high;
};

struct ReferenceView
{
    ProgressScope scope;
    qint64 guesses = 0;
    bool approximated = false;
    std::vector<qint64> sittingStarts;
    std::vector<ReferencePoint> points;
};

struct ReferenceHabit
{
    int cards, card;
    qint64 guesses, chosen, targeted;
};

struct ReferenceHistory
{
    QString name;
    std::vector<PlayedGuess> played;
    std::map<QString, ReferenceView> views; // by the scope as written
    std::vector<SittingSummary> sittings;
    double combinedLogEvidence = 0;
    std::vector<ReferenceHabit> habits;
    QString striking; // "cards:card", or "none"
};

struct ReferenceBand
{
    std::vector<int> cardsInTurn;
    qint64 guesses;
    double low;
    double high;
};

struct ProgressReference
{
    // Reads the table; a line it cannot read stops the test run.
    static ProgressReference read(const QString &fileName);

    std::vector<ReferenceHistory> histories;
    std::vector<ReferenceBand> bands;
};
