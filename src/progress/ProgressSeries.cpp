/*
 * Builds a series by feeding every guess, in order, to a SeriesBuilder. Each recorded point also
 * updates the running extremes that the chart scales to.
 */
#include "ProgressSeries.h"

#include "SeriesBuilder.h"

#include <algorithm>

ProgressSeries ProgressSeries::build(
    const std::vector<PlayedGuess> &played, const ProgressScope &scope)
{
    SeriesBuilder builder(scope);
    builder.reserve(played.size());
    for (const PlayedGuess &guess : played)
        builder.add(guess);
    return builder.take();
}

void ProgressSeries::add(double excessAfter, double bandLowAfter, double bandHighAfter)
{
    excess.push_back(excessAfter);
    bandLow.push_back(bandLowAfter);
    bandHigh.push_back(bandHighAfter);
    // lowest and highest span both the line and the band, so a chart bounded by them shows each in
    // full.
    lowest = std::min({lowest, excessAfter, bandLowAfter});
    highest = std::max({highest, excessAfter, bandHighAfter});
}
