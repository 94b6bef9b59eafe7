#include "ChanceOfScore.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// A term this small beside the sum so far, with all the smaller ones after
// it, changes no digit of a double.
constexpr double NegligibleShare = 1e-18;
constexpr double SmallestShownChance = 0.0001;

// The evidence is shown between these bounds, and as "less than" or "more
// than" the bound beyond them: a billion to one is as plain as it gets.
constexpr double SmallestShownEvidence = 0.001;
constexpr double LargestShownEvidence = 1e9;
// Luck alone ever reaches this evidence in fewer than 1 sitting in as many.
constexpr double StrongEvidence = 20;
// Rounding leaves an exact evidence such as 1/2 or 1 a few units in the last
// place below itself; in the log, this much is added back before it is cut
// down to what is shown.
constexpr double RoundingSlack = 1e-12;

// log of C(n, k) p^k (1 - p)^(n - k)
double logBinomialTerm(qint32 k, qint32 n, double p)
{
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p)
        + (n - k) * std::log1p(-p);
}

// log P(X >= from), X ~ Binomial(n, p), for `from` at or above the mode
// floor((n + 1) p): from there on the terms only fall, so each is taken from
// the one before as a share of the first, and the sum stops where the rest
// no longer counts.
double logUpperTail(qint32 from, qint32 n, double p)
{
    const double odds = p / (1 - p);
    double term = 1;
    double sum = 0;
    for (qint32 k = from; term >= NegligibleShare * sum; ++k) {
        sum += term;
        if (k == n)
            break;
        // C(n, k + 1) / C(n, k) = (n - k) / (k + 1)
        term *= (n - k) / (k + 1.0) * odds;
    }
    return logBinomialTerm(from, n, p) + std::log(sum);
}

// log P(X >= hits), X ~ Binomial(n, p), to full relative precision whether
// the chance is tiny or close to 1.
double logAtLeast(qint32 hits, qint32 n, double p)
{
    if (hits <= 0)
        return 0;
    if (hits >= std::floor((n + 1) * p))
        return logUpperTail(hits, n, p);
    // Below the mode the complement, P(n - X >= n - hits + 1), is the small
    // tail: summed on its own, then taken from 1.
    return std::log1p(-std::exp(logUpperTail(n - hits + 1, n, 1 - p)));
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

// The evidence cut down, never rounded up: two significant digits below 10,
// whole numbers above. What is shown is never more than the figure, so it
// reads 20 or more exactly when the figure is strong, and 1 or more exactly
// when it is not below 1.
QString shownEvidence(double evidence, const QLocale &locale)
{
    if (evidence >= 10)
        return locale.toString(static_cast<qint64>(std::floor(evidence)));
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(evidence)));
    const double scale = std::pow(10.0, decimals);
    return locale.toString(std::floor(evidence * scale) / scale, 'f', decimals);
}

} // namespace

double ChanceOfScore::atLeast(qint32 hits, qint32 guesses, int cards)
{
    return std::min(1.0, std::exp(logAtLeast(hits, guesses, 1.0 / cards)));
}

double ChanceOfScore::logEvidence(qint32 hits, qint32 guesses, int cards)
{
    // With k hits in n guesses, the integral of p^k (1 - p)^(n - k) over
    // (p0, 1] is B(k + 1, n - k + 1) P(Binomial(n + 1, p0) <= k); the even
    // spread over (p0, 1] divides it by 1 - p0.
    const double p0 = 1.0 / cards;
    const qint32 misses = guesses - hits;
    const double logBeta
        = std::lgamma(hits + 1.0) + std::lgamma(misses + 1.0) - std::lgamma(guesses + 2.0);
    // P(Binomial(n + 1, p0) <= k) = P(Binomial(n + 1, 1 - p0) >= n + 1 - k)
    const double logAbove = logAtLeast(misses + 1, guesses + 1, 1 - p0);
    const double logForesight = logBeta + logAbove - std::log1p(-p0);
    const double logLuck = hits * std::log(p0) + misses * std::log1p(-p0);
    return logForesight - logLuck;
}

QString ChanceOfScore::evidenceSentence(double logEvidence, const QLocale &locale)
{
    const double shown = logEvidence + RoundingSlack;
    QString figure;
    if (shown < std::log(SmallestShownEvidence))
        figure = tr("less than %1").arg(locale.toString(SmallestShownEvidence, 'f', 3));
    else if (shown > std::log(LargestShownEvidence))
        figure = tr("more than %1").arg(locale.toString(qint64(LargestShownEvidence)));
    else
        figure = shownEvidence(std::exp(shown), locale);

    if (shown >= std::log(StrongEvidence))
        return tr("Evidence of foresight: %1. That is strong evidence.").arg(figure);
    if (shown < 0)
        return tr("Evidence of foresight: %1. Below 1, the score speaks more for luck alone than "
                  "for foresight.")
            .arg(figure);
    return tr("Evidence of foresight: %1.").arg(figure);
}

QString ChanceOfScore::fixedLengthSentence(
    qint32 hits, qint32 guesses, int cards, const QString &guessesText, const QLocale &locale)
{
    const double chance = atLeast(hits, guesses, cards);
    if (chance < SmallestShownChance) {
        //: %1 is "30 guesses".
        return tr("Only if you had decided on %1 before you began: luck alone does this well or "
                  "better fewer than 1 time in %2 (p < %3).")
            .arg(guessesText, locale.toString(qRound(1 / SmallestShownChance)),
                locale.toString(SmallestShownChance, 'f', 4));
    }

    // p as a count of times: "28 times in 100", "39 times in 10,000"; the
    // count is always p's two significant digits (100 in 100 for p = 1.0).
    const int decimals = decimalsForTwoDigits(chance);
    const int outOfDecimals = std::max(decimals, 2);
    const qint64 digits = std::llround(chance * std::pow(10.0, decimals));
    const qint64 times = digits * std::llround(std::pow(10.0, outOfDecimals - decimals));
    const qint64 outOf = std::llround(std::pow(10.0, outOfDecimals));
    //: %1 is "30 guesses".
    return tr("Only if you had decided on %1 before you began: luck alone does this well or "
              "better %2 times in %3 (p = %4).")
        .arg(guessesText, locale.toString(times), locale.toString(outOf),
            locale.toString(digits / std::pow(10.0, decimals), 'f', decimals));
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
    const QString guessesText
        = (guesses == 1 ? tr("%1 guess") : tr("%1 guesses")).arg(locale.toString(guesses));
    return QStringList {
        //: %2 and %3 are "12 hits" and "30 guesses"; %4 is the number of hits luck averages.
        tr("Since the number of cards was set to %1: %2 in %3; luck alone averages %4.")
            .arg(count, hitsText, guessesText, average(guesses, cards)),
        evidenceSentence(logEvidence(hits, guesses, cards), locale),
        tr("Luck alone ever reaches %1 fewer than 1 time in %1, however long you play and "
           "whenever you stop.")
            .arg(locale.toString(qRound(StrongEvidence))),
        fixedLengthSentence(hits, guesses, cards, guessesText, locale)}
        .join(QLatin1Char(' '));
}
