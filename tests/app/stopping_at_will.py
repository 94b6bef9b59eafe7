#!/usr/bin/python3
"""Luck alone, looked at after every guess, and stopped as soon as it looks good.

Usage: stopping_at_will.py EVIDENCE_PROBE

For 2, 3 and 5 cards, the chance that a player guessing at random ever sees
the evidence of foresight reach 20, or ever sees p <= 0.05, within 100 and
1,000 guesses: exact dynamic programming over hits and guesses, no
simulation. The evidence's line is found here with mpmath, from the
likelihood integrated over (p0, 1]; EVIDENCE_PROBE (the program's own
figure) must place it at the same number of hits after every guess. The
figures are pinned, so that a change to either rule is seen.
"""

import math
import subprocess
import sys

import mpmath as mp
import numpy as np
from scipy.stats import binom

mp.mp.dps = 30

STRONG = 20
HORIZONS = (100, 1000)
# cards: chance of ever reaching the line within 100 and 1,000 guesses, for
# the evidence and for the fixed-length p.
PINNED = {
    2: {"evidence": (0.0290022, 0.0362586), "p": (0.202058, 0.338884)},
    3: {"evidence": (0.0322619, 0.0376558), "p": (0.219204, 0.350762)},
    5: {"evidence": (0.0262864, 0.0303300), "p": (0.203221, 0.335123)},
}
TOLERANCE = 1e-6


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def log_evidence(hits, guesses, cards):
    p0 = mp.mpf(1) / cards
    foresight = mp.betainc(hits + 1, guesses - hits + 1, p0, 1) / (1 - p0)
    luck = p0**hits * (1 - p0) ** (guesses - hits)
    return mp.log(foresight / luck)


def evidence_line(cards, horizon):
    """The fewest hits with evidence 20 or more, after each number of guesses.

    A hit raises the evidence and a miss lowers it, so the line never falls
    and rises by at most one hit per guess.
    """
    line = [None] * (horizon + 1)
    hits = 0
    for guesses in range(1, horizon + 1):
        while hits <= guesses and log_evidence(hits, guesses, cards) < math.log(STRONG):
            hits += 1
        line[guesses] = hits
    return line


def p_line(cards, horizon):
    """The fewest hits with a one-sided binomial p of 0.05 or less."""
    line = [None] * (horizon + 1)
    for guesses in range(1, horizon + 1):
        hits = np.arange(guesses + 2)
        p = binom.sf(hits - 1, guesses, 1 / cards)
        line[guesses] = int(hits[p <= 0.05][0]) if (p <= 0.05).any() else guesses + 1
    return line


def program_agrees(probe, cards, line):
    """The program's evidence is below 20 one hit short of the line, at or above it on it."""
    asked = [(guesses, hits) for guesses in range(1, len(line)) for hits in
             (line[guesses] - 1, line[guesses]) if 0 <= hits <= guesses]
    query = "".join(f"{cards} {guesses} {hits}\n" for guesses, hits in asked)
    answer = subprocess.run([probe], input=query, capture_output=True, text=True, check=True)
    figures = [float(figure) for figure in answer.stdout.split()]
    check(len(figures) == len(asked), f"the probe answered {len(figures)} of {len(asked)}")
    for (guesses, hits), figure in zip(asked, figures):
        strong = figure >= math.log(STRONG)
        check(strong == (hits == line[guesses]),
              f"{cards} cards, {hits} hits in {guesses} guesses: the program's evidence is "
              f"{math.exp(figure):.6g}, but the line is at {line[guesses]} hits")


def ever_reached(cards, line, horizon):
    """The chance that luck alone reaches the line at some guess, by each horizon."""
    p0 = 1 / cards
    paths = np.zeros(horizon + 2)  # by hits, the paths that never reached the line
    paths[0] = 1
    reached = 0.0
    by = {}
    for guesses in range(1, horizon + 1):
        paths[1:] = paths[1:] * (1 - p0) + paths[:-1] * p0
        paths[0] *= 1 - p0
        reached += paths[line[guesses]:].sum()
        paths[line[guesses]:] = 0
        if guesses in HORIZONS:
            by[guesses] = reached
    return tuple(by[h] for h in HORIZONS)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    horizon = max(HORIZONS)
    try:
        for cards, pinned in PINNED.items():
            line = evidence_line(cards, horizon)
            program_agrees(sys.argv[1], cards, line)
            figures = {"evidence": ever_reached(cards, line, horizon),
                       "p": ever_reached(cards, p_line(cards, horizon), horizon)}
            print(f"{cards} cards: evidence ever 20 or more {figures['evidence']}, "
                  f"p ever 0.05 or less {figures['p']} within {HORIZONS} guesses")
            # Ville's inequality bounds the first by 1/20 at every horizon; the
            # second is more than three times that.
            check(max(figures["evidence"]) < 1 / STRONG, f"{cards} cards: the evidence's "
                  f"line is reached in {figures['evidence']} of sittings, not below 5 %")
            check(min(figures["p"]) > 3 / STRONG, f"{cards} cards: p <= 0.05 is reached "
                  f"in only {figures['p']} of sittings")
            for rule, expected in pinned.items():
                check(all(abs(f - e) <= TOLERANCE for f, e in zip(figures[rule], expected)),
                      f"{cards} cards, {rule}: {figures[rule]}, pinned at {expected}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
