#pragma once

#include <QCoreApplication>
#include <QString>

// How likely a score is by luck alone: guessing at random among `cards`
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

    // The sentences that put `hits` in `guesses` at `cards` cards beside
    // luck alone, with numbers in the default locale.
    static QString explanation(int cards, qint32 guesses, qint32 hits);
};
