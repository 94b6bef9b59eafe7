#pragma once

#include "PlayedGuess.h"

#include <map>
#include <tuple>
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

// The sittings, in the order they began, taken in one guess at a time.
// Only sittings with a guess that counts are listed. Should a sitting hold
// counted guesses with more than one number of cards, each number gets its
// own row, so every evidence figure stands on one known chance.
class SittingsTally
{
public:
    // Guesses come in the order played. Returns the row the guess went
    // into, or -1 when it does not count in its sitting.
    int add(const PlayedGuess &guess);
    // The rows, with the evidence of each sitting that grew since worked out
    // afresh.
    const std::vector<SittingSummary> &rows();

private:
    using Key = std::tuple<qint64, qint64, int>;
    std::vector<SittingSummary> m_rows;
    std::map<Key, size_t> m_rowOf;
    Key m_lastKey {0, 0, 0};
    size_t m_lastRow = 0;
    std::vector<size_t> m_grown; // each row once, until rows() is asked
    std::vector<bool> m_stale;
};

// The sittings of `played`, in the order played.
std::vector<SittingSummary> summarizeSittings(const std::vector<PlayedGuess> &played);

// The log of the product of the sittings' evidence figures. Luck alone
// makes each figure a fair bet that pays its value, sitting after sitting,
// so the product too reaches 20 fewer than 1 time in 20, however often it is
// looked at.
double combinedLogEvidence(const std::vector<SittingSummary> &sittings);
