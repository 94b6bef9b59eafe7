#pragma once

#include "PlayedGuess.h"

#include <vector>

// One sitting's score against luck: the guesses that count in it, all made
// with one number of cards.
struct SittingSummary
{
    qint64 run = 0;
    qint64 sitting = 0;
    qint64 startUtcMs = 0; // the time of its first guess that counts
    QString document; // where its first guess went
    int cards = 0;
    qint32 guesses = 0;
    qint32 hits = 0;
    double logEvidence = 0; // the natural log of its evidence of foresight
};

// The sittings of `played` (in the order played), in the order they began.
// Only sittings with a guess that counts are listed. Should a sitting hold
// counted guesses with more than one number of cards, each number gets its
// own row, so every evidence figure stands on one known chance.
std::vector<SittingSummary> summarizeSittings(const std::vector<PlayedGuess> &played);

// The log of the product of the sittings' evidence figures. Luck alone
// makes each figure a fair bet that pays its value, sitting after sitting,
// so the product too reaches 20 fewer than 1 time in 20, however often it is
// looked at.
double combinedLogEvidence(const std::vector<SittingSummary> &sittings);
