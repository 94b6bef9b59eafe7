#include "Sittings.h"

#include "statistics/ChanceOfScore.h"

#include <map>
#include <tuple>

std::vector<SittingSummary> summarizeSittings(const std::vector<PlayedGuess> &played)
{
    using Key = std::tuple<qint64, qint64, int>;
    std::vector<SittingSummary> sittings;
    std::map<Key, size_t> rowOf;
    Key lastKey {0, 0, 0};
    size_t lastRow = 0;
    for (const PlayedGuess &guess : played) {
        if (!guess.countsInSitting)
            continue;
        const Key key {guess.run, guess.sitting, guess.cards};
        if (sittings.empty() || key != lastKey) {
            auto found = rowOf.find(key);
            if (found == rowOf.end()) {
                SittingSummary row;
                row.run = guess.run;
                row.sitting = guess.sitting;
                row.startUtcMs = guess.utcMs;
                row.document = guess.document;
                row.cards = guess.cards;
                sittings.push_back(row);
                found = rowOf.emplace(key, sittings.size() - 1).first;
            }
            lastKey = key;
            lastRow = found->second;
        }
        SittingSummary &row = sittings[lastRow];
        ++row.guesses;
        if (guess.hit())
            ++row.hits;
    }
    for (SittingSummary &row : sittings)
        row.logEvidence = ChanceOfScore::logEvidence(row.hits, row.guesses, row.cards);
    return sittings;
}

double combinedLogEvidence(const std::vector<SittingSummary> &sittings)
{
    double sum = 0;
    for (const SittingSummary &row : sittings)
        sum += row.logEvidence;
    return sum;
}
