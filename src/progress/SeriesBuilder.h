#pragma once

#include "LuckBand.h"
#include "ProgressScope.h"
#include "ProgressSeries.h"

#include <QPair>
#include <QSet>

// Builds the series of a view one guess at a time: a guess more costs a few
// operations, so a chart follows play without going over the history again.
class SeriesBuilder
{
public:
    explicit SeriesBuilder(const ProgressScope &scope);

    // Takes the guess in when the view includes it; returns whether it did.
    // Guesses come in the order played.
    bool add(const PlayedGuess &guess);
    // Room for this many guesses in all, made at once.
    void reserve(size_t guesses);

    const ProgressSeries &series() const { return m_series; }
    ProgressSeries take() { return std::move(m_series); }

private:
    ProgressScope m_scope;
    ProgressSeries m_series;
    LuckBand m_band;
    double m_hits = 0;
    double m_average = 0;
    // Runs played at once interleave their sittings: a sitting is marked
    // where its first guess falls, not wherever the sitting changes.
    QSet<QPair<qint64, qint64>> m_sittingsSeen;
    QPair<qint64, qint64> m_lastSitting;
};
