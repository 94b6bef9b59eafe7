#pragma once

#include "PlayedGuess.h"
#include "ProgressScope.h"

#include <vector>

// The hits above luck's average after each guess of a view, and the band
// luck alone stays within 95 % of the time. Index n of each list holds the
// figure after the first n guesses; index 0 is the start, where all are 0.
struct ProgressSeries
{
    // `played` in the order played; the guesses `scope` includes are taken.
    static ProgressSeries build(const std::vector<PlayedGuess> &played, const ProgressScope &scope);

    qint64 guesses() const { return static_cast<qint64>(excess.size()) - 1; }
    // The figures after one guess more.
    void add(double excessAfter, double bandLowAfter, double bandHighAfter);

    // Hits minus the sum of 1 / cards over each guess's own number of cards.
    std::vector<double> excess {0};
    std::vector<double> bandLow {0};
    std::vector<double> bandHigh {0};
    // The least and the greatest of all three lists, kept as they grow, so
    // a chart is scaled without a pass over them.
    double lowest = 0;
    double highest = 0;
    // True when numbers of cards mix and part of the band is approximate.
    bool approximated = false;
    // The guess counts, above 0, at which a sitting's first guess follows.
    std::vector<qint64> sittingStarts;
};
