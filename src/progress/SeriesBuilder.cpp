/*
 * Feeds played guesses, in order, into one view's series: each guess the scope takes adds its hit
 * and its 1 / cards to running sums, grows the band, and appends one point.
 */
#include "SeriesBuilder.h"

SeriesBuilder::SeriesBuilder(const ProgressScope &scope)
    : m_scope(scope)
{
}

bool SeriesBuilder::add(const PlayedGuess &guess)
{
    if (!m_scope.includes(guess))
        return false;
    const QPair<qint64, qint64> sitting {guess.run, guess.sitting};
    if (m_series.guesses() == 0 || sitting != m_lastSitting) {
        m_lastSitting = sitting;
        if (!m_sittingsSeen.contains(sitting)) {
            m_sittingsSeen.insert(sitting);
            if (m_series.guesses() > 0)
                m_series.sittingStarts.push_back(m_series.guesses());
        }
    }
    m_hits += guess.hit() ? 1 : 0;
    // Luck's average grows by one guess's chance: with 4 cards that is 0.25 a guess, so 3 hits in
    // 4 such guesses give an excess of 3 - 1 = 2.
    m_average += 1.0 / guess.cards;
    m_band.addGuess(guess.cards);
    m_series.add(m_hits - m_average, m_band.low(), m_band.high());
    m_series.approximated = m_band.approximated();
    return true;
}

void SeriesBuilder::reserve(size_t guesses)
{
    m_series.excess.reserve(guesses + 1);
    m_series.bandLow.reserve(guesses + 1);
    m_series.bandHigh.reserve(guesses + 1);
}
