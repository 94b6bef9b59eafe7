#pragma once

#include <QtGlobal>

// A quantile of Binomial(n, p) followed as n grows by one trial at a time:
// the smallest k with P(X <= k) >= level. Each step costs a few operations,
// where a quantile worked out afresh costs a sum over the tail.
class BinomialQuantile
{
public:
    // 0 < p < 1, 0 < level < 1; starts at n = 0.
    BinomialQuantile(double p, double level);

    void addTrial();
    qint64 value() const { return m_k; }
    qint64 trials() const { return m_n; }

private:
    double m_p;
    double m_level;
    qint64 m_n = 0;
    qint64 m_k = 0;
    double m_pmf = 1; // P(X = k)
    double m_cdf = 1; // P(X <= k)
};
