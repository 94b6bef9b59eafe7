#pragma once

#include "BinomialQuantile.h"

#include <optional>

// The band that luck alone stays within 95 % of the time, as hits above
// luck's average, after each guess of a series. While every guess was made
// with one number of cards, the edges are the binomial's 2.5 % and 97.5 %
// quantiles, exactly; once numbers of cards mix, the hits are a sum of
// unlike chances, and the edges are the normal approximation with the
// variances summed.
class LuckBand
{
public:
    void addGuess(int cards);

    double low() const;
    double high() const;
    // True once the normal approximation is in use.
    bool approximated() const { return m_mixed; }

private:
    double exactEdge(const BinomialQuantile &quantile) const;
    double normalEdge() const;

    int m_cards = 0;
    bool m_mixed = false;
    double m_variance = 0;
    std::optional<BinomialQuantile> m_low;
    std::optional<BinomialQuantile> m_high;
};
