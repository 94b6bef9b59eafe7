#!/usr/bin/python3
"""Writes evidence_reference.tsv, the reference for ChanceOfScore::logEvidence.

Usage: evidence_reference.py > evidence_reference.tsv

The evidence of foresight is the Bayes factor of a hit rate spread evenly
over (p0, 1] against luck alone's rate p0 = 1/cards. Here it is taken
straight from its definition: the likelihood p^k (1-p)^(n-k) integrated
numerically over (p0, 1] and divided by 1 - p0, over the likelihood at p0.
Each integral is taken twice, by tanh-sinh and by Gauss-Legendre quadrature,
and the two must agree; for up to 1,000 guesses it is also checked against
the closed form B(k+1, n-k+1) P(Binomial(n+1, p0) <= k) with the binomial
sum taken term by term.
"""

import mpmath as mp

mp.mp.dps = 40

# Relative agreement asked of the two quadratures and of the closed form.
Agreement = mp.mpf(10) ** -15

GUESSES = (1, 2, 3, 5, 10, 30, 100, 300, 1000, 3000, 10000, 32766)
# Hit counts from the mean out, in standard deviations of luck alone.
SPREAD = (-8, -3, -1, 1, 2, 4, 8, 16, 32, 64)


def hit_counts(n, p0):
    mean = n * p0
    sd = (n * p0 * (1 - p0)) ** 0.5
    counts = {0, 1, n - 1, n, int(mean), int(mean) + 1}
    counts.update(int(round(mean + z * sd)) for z in SPREAD)
    return sorted(k for k in counts if 0 <= k <= n)


def integral(k, n, p0, method):
    """The likelihood integrated over (p0, 1], cut around its peak so no part is missed."""
    peak = min(max(mp.mpf(k) / n, p0), mp.mpf(1))
    width = max(mp.sqrt(peak * (1 - peak) / n), mp.mpf(1) / n)
    points = {p0, mp.mpf(1)}
    for step in [0] + [mp.mpf(2) ** j for j in range(-6, 9)]:
        for side in (-1, 1):
            point = peak + side * step * width
            if p0 < point < 1:
                points.add(point)
    # quad's tolerance is absolute: the integrand is scaled to 1 at its peak.
    def likelihood(p):
        return p**k * (1 - p) ** (n - k)
    top = likelihood(peak)
    return top * mp.quad(lambda p: likelihood(p) / top, sorted(points), method=method)


def closed_form(k, n, p0):
    at_most = mp.fsum(mp.binomial(n + 1, j) * p0**j * (1 - p0) ** (n + 1 - j)
                      for j in range(k + 1))
    return mp.beta(k + 1, n - k + 1) * at_most


def log_evidence(k, n, cards):
    p0 = mp.mpf(1) / cards
    foresight = integral(k, n, p0, "tanh-sinh")
    check = integral(k, n, p0, "gauss-legendre")
    assert abs(check / foresight - 1) < Agreement, (cards, n, k)
    if n <= 1000:
        assert abs(closed_form(k, n, p0) / foresight - 1) < Agreement, (cards, n, k)
    luck = p0**k * (1 - p0) ** (n - k)
    return mp.log(foresight / (1 - p0)) - mp.log(luck)


def main():
    print("# The natural log of the evidence of foresight, written by evidence_reference.py")
    print("# with mpmath", mp.__version__, "at", mp.mp.dps, "digits.")
    print("# cards\tguesses\thits\tlog evidence")
    for cards in (2, 3, 4, 5):
        for n in GUESSES:
            for k in hit_counts(n, mp.mpf(1) / cards):
                print(f"{cards}\t{n}\t{k}\t{mp.nstr(log_evidence(k, n, cards), 20)}", flush=True)


if __name__ == "__main__":
    main()
