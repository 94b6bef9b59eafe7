#include "ProgressSeries.h"

#include "LuckBand.h"

#include <QSet>
#include <algorithm>

ProgressSeries ProgressSeries::build(
    const std::vector<PlayedGuess> &played, const ProgressScope &scope)
{
    ProgressSeries series;
    series.excess.reserve(played.size() + 1);
    series.bandLow.reserve(played.size() + 1);
    series.bandHigh.reserve(played.size() + 1);

    LuckBand band;
    double hits = 0;
    double average = 0;
    // Runs played at once interleave their sittings: a sitting is marked
    // where its first guess falls, not wherever the sitting changes.
    QSet<QPair<qint64, qint64>> sittingsSeen;
    QPair<qint64, qint64> lastSitting {-1, -1};
    for (const PlayedGuess &guess : played) {
        if (!scope.includes(guess))
            continue;
        const QPair<qint64, qint64> sitting {guess.run, guess.sitting};
        if (sitting != lastSitting) {
            lastSitting = sitting;
            if (!sittingsSeen.contains(sitting)) {
                sittingsSeen.insert(sitting);
                if (series.guesses() > 0)
                    series.sittingStarts.push_back(series.guesses());
            }
        }
        hits += guess.hit() ? 1 : 0;
        average += 1.0 / guess.cards;
        band.addGuess(guess.cards);
        series.add(hits - average, band.low(), band.high());
    }
    series.approximated = band.approximated();
    return series;
}

void ProgressSeries::add(double excessAfter, double bandLowAfter, double bandHighAfter)
{
    excess.push_back(excessAfter);
    bandLow.push_back(bandLowAfter);
    bandHigh.push_back(bandHighAfter);
    lowest = std::min({lowest, excessAfter, bandLowAfter});
    highest = std::max({highest, excessAfter, bandHighAfter});
}
