#pragma once

#include <QCoreApplication>
#include <QString>

class QLocale;

// How a score compares with luck alone: guessing at random among `cards`
// cards, each guess hits with chance 1 / cards.
class ChanceOfScore
{
    Q_DECLARE_TR_FUNCTIONS(ChanceOfScore)

public:
    // The chance that luck alone scores at least `hits` in `guesses` guesses:
    // P(X >= hits) for X ~ Binomial(guesses, 1 / cards), summed exactly in
    // log space, so it holds for every count a document can hold.
    // 0 <= hits <= guesses, cards >= 2.
    static double atLeast(qint32 hits, qint32 guesses, int cards);

    // The natural log of the evidence of foresight: the Bayes factor of a hit
    // rate spread evenly over (1 / cards, 1] against the rate 1 / cards of
    // luck alone, for `hits` in `guesses`. Under luck alone the factor, taken
    // after every guess, averages 1 at every length, so by Ville's inequality
    // it ever reaches x in at most 1 sitting in x, however long the sitting.
    // 0 <= hits <= guesses, cards >= 2.
    static double logEvidence(qint32 hits, qint32 guesses, int cards);

    // The sentences that put `hits` in `guesses` at `cards` cards beside
    // luck alone, with numbers in the default locale.
    static QString explanation(int cards, qint32 guesses, qint32 hits);

private:
    static QString evidenceSentence(double logEvidence, const QLocale &locale);
    static QString fixedLengthSentence(
        qint32 hits, qint32 guesses, int cards, const QString &guessesText, const QLocale &locale);
};
