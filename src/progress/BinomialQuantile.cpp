#include "BinomialQuantile.h"

BinomialQuantile::BinomialQuantile(double p, double level)
    : m_p(p)
    , m_level(level)
{
}

void BinomialQuantile::addTrial()
{
    // One trial more can only take the quantile up, and by at most one: the
    // k-th term and the sum up to it are carried over to n + 1, then k moves
    // up while the sum falls short of the level.
    const qint64 n = m_n + 1;
    m_cdf -= m_p * m_pmf; // P(X' <= k) = P(X <= k) - p P(X = k)
    m_pmf *= (1 - m_p) * static_cast<double>(n) / static_cast<double>(n - m_k);
    m_n = n;
    while (m_cdf < m_level && m_k < m_n) {
        m_pmf *= static_cast<double>(m_n - m_k) / static_cast<double>(m_k + 1) * m_p / (1 - m_p);
        ++m_k;
        m_cdf += m_pmf;
    }
}
