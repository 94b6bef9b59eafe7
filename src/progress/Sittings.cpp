/*
 * Groups counted guesses into rows keyed by run, sitting and number of cards, in the order each
 * key first appears. The evidence is worked out lazily: add only marks a row as grown, and rows()
 * recomputes just those rows before handing back the list.
 */
#include "Sittings.h"

#include "statistics/ChanceOfScore.h"

int SittingsTally::add(const PlayedGuess &guess)
{
    if (!guess.countsInSitting)
        return -1;
    const Key key {guess.run, guess.sitting, guess.cards};
    // Consecutive guesses mostly share a key, so the map is searched only when the key changes;
    // the empty check keeps the initial last key from being taken as a match for a first guess.
    if (m_rows.empty() || key != m_lastKey) {
        auto found = m_rowOf.find(key);
        if (found == m_rowOf.end()) {
            SittingSummary row;
            row.run = guess.run;
            row.sitting = guess.sitting;
            row.startUtcMs = guess.utcMs;
            row.document = guess.document;
            row.cards = guess.cards;
            m_rows.push_back(row);
            m_stale.push_back(false);
            found = m_rowOf.emplace(key, m_rows.size() - 1).first;
        }
        m_lastKey = key;
        m_lastRow = found->second;
    }
    SittingSummary &row = m_rows[m_lastRow];
    ++row.guesses;
    if (guess.hit())
        ++row.hits;
    if (!m_stale[m_lastRow]) {
        m_stale[m_lastRow] = true;
        m_grown.push_back(m_lastRow);
    }
    return static_cast<int>(m_lastRow);
}

const std::vector<SittingSummary> &SittingsTally::rows()
{
    for (size_t grown : m_grown) {
        SittingSummary &row = m_rows[grown];
        row.logEvidence = ChanceOfScore::logEvidence(row.hits, row.guesses, row.cards);
        m_stale[grown] = false;
    }
    m_grown.clear();
    return m_rows;
}

std::vector<SittingSummary> summarizeSittings(const std::vector<PlayedGuess> &played)
{
    SittingsTally tally;
    for (const PlayedGuess &guess : played)
        tally.add(guess);
    return tally.rows();
}

double combinedLogEvidence(const std::vector<SittingSummary> &sittings)
{
    double sum = 0;
    for (const SittingSummary &row : sittings)
        sum += row.logEvidence;
    return sum;
}
