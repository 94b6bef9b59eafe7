/*
 * Follows the band one guess at a time. Two BinomialQuantile trackers give exact edges while the
 * number of cards stays the same. A running sum of variances gives the normal edges once that
 * number changes.
 */
#include "LuckBand.h"

#include <cmath>

namespace {
constexpr double LowLevel = 0.025;
constexpr double HighLevel = 0.975;
// The standard normal's 97.5 % quantile.
constexpr double NormalQuantile = 1.959963984540054;
} // namespace

void LuckBand::addGuess(int cards)
{
    const double p = 1.0 / cards;
    m_variance += p * (1 - p);
    if (m_cards == 0) {
        m_cards = cards;
        m_low.emplace(p, LowLevel);
        m_high.emplace(p, HighLevel);
    } else if (cards != m_cards) {
        // Once the counts mix, the trackers are dropped for good, and later guesses only add to
        // the variance.
        m_mixed = true;
        m_low.reset();
        m_high.reset();
    }
    if (!m_mixed) {
        m_low->addTrial();
        m_high->addTrial();
    }
}

double LuckBand::low() const
{
    return m_mixed ? -normalEdge() : m_low ? exactEdge(*m_low) : 0;
}

double LuckBand::high() const
{
    return m_mixed ? normalEdge() : m_high ? exactEdge(*m_high) : 0;
}

double LuckBand::exactEdge(const BinomialQuantile &quantile) const
{
    // The quantile minus the expected hits, n / cards. With 30 guesses at 3 cards, a quantile of
    // 15 would give 15 - 10 = 5.
    return quantile.value() - quantile.trials() / static_cast<double>(m_cards);
}

double LuckBand::normalEdge() const
{
    return NormalQuantile * std::sqrt(m_variance);
}
