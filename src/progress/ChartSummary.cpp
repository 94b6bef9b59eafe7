/*
 * Builds the chart's sentences from a ProgressSeries. The last point is read at index n, the
 * number of guesses; the band note and the evidence sentence do not depend on the line.
 */
#include "ChartSummary.h"

#include "statistics/ChanceOfScore.h"

#include <QLocale>
#include <cmath>

QString ChartSummary::lineEnd(const ProgressSeries &series)
{
    const qint64 n = series.guesses();
    if (n == 0)
        return tr("No guesses to show yet.");
    const QLocale locale;
    // Numbers are shown without their sign and to one decimal, because the words above or below
    // carry the sign: -2.46 reads 2.5.
    const auto number = [&](double value) { return locale.toString(std::abs(value), 'f', 1); };
    const QString guessesText
        = (n == 1 ? tr("%1 guess") : tr("%1 guesses")).arg(locale.toString(n));
    // Reads the point after the n-th guess, so index 0 is taken to be the start of the line,
    // before any guess.
    const double end = series.excess[n];
    const double low = series.bandLow[n];
    const double high = series.bandHigh[n];

    //: %1 is "30 guesses"; %2 a number of hits such as 2.5.
    const QString where = end >= 0
        ? tr("After %1 the line ends %2 hits above luck's average.").arg(guessesText, number(end))
        : tr("After %1 the line ends %2 hits below luck's average.").arg(guessesText, number(end));
    QString against;
    // A line that ends exactly on an edge of the band counts as inside it, since both tests are
    // strict.
    if (end > high)
        against = tr("That is above the band luck alone stays within 95% of the time, which "
                     "reaches %1 above.")
                      .arg(number(high));
    else if (end < low)
        against = tr("That is below the band luck alone stays within 95% of the time, which "
                     "reaches %1 below.")
                      .arg(number(low));
    else
        against = tr("That is inside the band luck alone stays within 95% of the time, from %1 "
                     "below to %2 above.")
                      .arg(number(low), number(high));
    return where + QLatin1Char(' ') + against;
}

QString ChartSummary::bandNote(const ProgressSeries &series)
{
    if (series.approximated)
        return tr("Shaded: where luck alone stays 95% of the time. The number of cards changes "
                  "along the way, so the band is the normal approximation with the variances "
                  "of all guesses summed.");
    return tr("Shaded: where luck alone stays 95% of the time, from exact binomial quantiles.");
}

QString ChartSummary::combinedEvidence(double logEvidence)
{
    // The evidence sentence comes from ChanceOfScore, so it reads the same here as in the status
    // bar.
    return tr("All sittings ever played, taken together.") + QLatin1Char(' ')
        + ChanceOfScore::evidenceMeaning(logEvidence);
}
