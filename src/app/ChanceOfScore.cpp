#include "ChanceOfScore.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Terms this far below the largest one (in natural log) add less than one
// unit in the last place to the sum, even 32 767 of them.
constexpr double NegligibleTerm = -50;
constexpr double SmallestShownChance = 0.0001;

// log of C(n, k) p^k (1 - p)^(n - k)
double logBinomialTerm(qint32 k, qint32 n, double p)
{
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0)
        + k * std::log(p) + (n - k) * std::log1p(-p);
}

// A chance rounded to two significant digits is shown with this many decimals.
int decimalsForTwoDigits(double chance)
{
    int decimals = 1 - static_cast<int>(std::floor(std::log10(chance)));
    // 0.0996 comes to 0.10, which needs one decimal less.
    if (std::round(chance * std::pow(10.0, decimals)) >= 100)
        --decimals;
    return decimals;
}

// guesses / cards, whole when it is whole; else to one decimal where that is
// exact (halves, fifths), two otherwise.
QString average(qint32 guesses, int cards)
{
    const int decimals = guesses % cards == 0 ? 0 : (guesses * 10) % cards == 0 ? 1 : 2;
    return QLocale().toString(static_cast<double>(guesses) / cards, 'f', decimals);
}

} // namespace

double ChanceOfScore::atLeast(qint32 hits, qint32 guesses, int cards)
{
    if (hits == 0)
        return 1.0; // certain, not a sum that comes close
    const double p = 1.0 / cards;
    // Each term from the one before: C(n, k + 1) / C(n, k) = (n - k) / (k + 1).
    const double logOdds = std::log(p) - std::log1p(-p);
    double term = logBinomialTerm(hits, guesses, p);
    double largest = term;
    double scaledSum = 0; // the sum of exp(term - largest)
    for (qint32 k = hits;; ++k) {
        if (term > largest) {
            scaledSum *= std::exp(largest - term);
            largest = term;
        }
        scaledSum += std::exp(term - largest);
        // The terms rise to the mode and then only fall: once one is this
        // far below the largest, so are all the rest.
        if (k == guesses || term - largest < NegligibleTerm)
            break;
        term += std::log(static_cast<double>(guesses - k)) - std::log(k + 1.0) + logOdds;
    }
    return std::min(1.0, std::exp(largest + std::log(scaledSum)));
}

QString ChanceOfScore::explanation(int cards, qint32 guesses, qint32 hits)
{
    const QLocale locale;
    const QString count = locale.toString(cards);
    if (guesses == 0) {
        return tr("No guesses since the number of cards was set to %1. Luck alone hits %2% of "
                  "the time.")
            .arg(count, locale.toString(qRound(100.0 / cards)));
    }

    const QString hitsText = (hits == 1 ? tr("%1 hit") : tr("%1 hits")).arg(locale.toString(hits));
    const QString guessesText =
        (guesses == 1 ? tr("%1 guess") : tr("%1 guesses")).arg(locale.toString(guesses));
    const double chance = atLeast(hits, guesses, cards);
    if (chance < SmallestShownChance) {
        //: %2 and %3 are "12 hits" and "30 guesses"; %4 is the number of hits luck averages.
        return tr("Since the number of cards was set to %1: %2 in %3; luck alone averages %4. "
                  "Luck alone does this well or better fewer than 1 time in %5 (p < %6).")
            .arg(count, hitsText, guessesText, average(guesses, cards),
                 locale.toString(qRound(1 / SmallestShownChance)),
                 locale.toString(SmallestShownChance, 'f', 4));
    }

    // p as a count of times: "28 times in 100", "39 times in 10,000"; the
    // count is always p's two significant digits (100 in 100 for p = 1.0).
    const int decimals = decimalsForTwoDigits(chance);
    const int outOfDecimals = std::max(decimals, 2);
    const qint64 digits = std::llround(chance * std::pow(10.0, decimals));
    const qint64 times = digits * std::llround(std::pow(10.0, outOfDecimals - decimals));
    const qint64 outOf = std::llround(std::pow(10.0, outOfDecimals));
    //: %2 and %3 are "12 hits" and "30 guesses"; %4 is the number of hits luck averages.
    return tr("Since the number of cards was set to %1: %2 in %3; luck alone averages %4. "
              "Luck alone does this well or better %5 times in %6 (p = %7).")
        .arg(count, hitsText, guessesText, average(guesses, cards), locale.toString(times),
             locale.toString(outOf),
             locale.toString(digits / std::pow(10.0, decimals), 'f', decimals));
}
