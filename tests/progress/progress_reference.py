#!/usr/bin/python3
"""Writes progress_reference.tsv, the reference for the progress computations.

Usage: progress_reference.py > progress_reference.tsv

Each short history of play is written out guess by guess, followed by what
the progress views must show for it, worked out here on their own terms:
the hits above luck's average summed guess by guess; luck's 95 % band from
scipy.stats.binom.ppf where one number of cards was played, and from
scipy.stats.norm.ppf with the variances summed where numbers mix; each
sitting's evidence of foresight by numerical integration with mpmath; the
habits from counts and scipy's binomial tails. A second table gives the band
alone for long runs of guesses.
"""

import random

import mpmath as mp
from scipy.stats import binom, norm

mp.mp.dps = 30
START = 1_765_000_000_000  # ms since 1970, UTC


def guess(time, cards, chosen, target, run, sitting, document, counts=True):
    return dict(time=time, cards=cards, guess=chosen, target=target, run=run,
                sitting=sitting, document=document, counts=counts)


def random_guesses(rng, count, cards, time, run, sitting, document, step=1500, bias=None):
    """`count` guesses a second and a half apart; `bias` picks card 1 that often."""
    played = []
    for i in range(count):
        if bias is not None and rng.random() < bias:
            chosen = 1
        else:
            chosen = rng.randint(1, cards)
        played.append(guess(time + i * step, cards, chosen, rng.randint(1, cards),
                            run, sitting, document))
    return played


def histories():
    rng = random.Random(18)
    # Three sittings of one run in one document: 3 cards, then 2, then 5.
    # Each change of count leaves a first guess drawn from the old count.
    mixed = random_guesses(rng, 12, 3, START, 1, 1, "/home/ann/Mixed.zelv")
    mixed.append(guess(START + 30_000, 2, 2, 3, 1, 2, "/home/ann/Mixed.zelv", counts=False))
    mixed += random_guesses(rng, 10, 2, START + 31_000, 1, 2, "/home/ann/Mixed.zelv")
    mixed.append(guess(START + 60_000, 5, 5, 1, 1, 3, "/home/ann/Mixed.zelv", counts=False))
    mixed += random_guesses(rng, 15, 5, START + 61_000, 1, 3, "/home/ann/Mixed.zelv")
    yield "mixed card counts", mixed

    # A sitting that opens with the guess after a change from 5 cards to 2:
    # its target, 4, is beyond the cards now in play.
    changed = [guess(START, 2, 1, 4, 7, 3, "Statistics1", counts=False)]
    changed += random_guesses(rng, 20, 2, START + 1000, 7, 3, "Statistics1")
    yield "sitting opened by a count change", changed

    # Two programs at once, each with its own sitting 1, a document each,
    # their guesses interleaved in time; one of the documents is never saved.
    first = random_guesses(rng, 14, 4, START, 1, 1, "/tmp/a,\"quoted\".zelv", step=2000)
    second = random_guesses(rng, 14, 4, START + 1000, 2, 1, "Statistics1", step=2000)
    yield "two runs interleaved", sorted(first + second, key=lambda g: g["time"])

    # Discarded and unsaved play: two untitled documents and a sitting whose
    # document was dropped, all kept alike.
    kept = random_guesses(rng, 8, 3, START, 3, 1, "Statistics1")
    kept += random_guesses(rng, 8, 3, START + 20_000, 3, 2, "Statistics2")
    kept += random_guesses(rng, 8, 3, START + 40_000, 3, 3, "Statistics1")
    yield "discarded and unsaved guesses", kept

    # A habit: card 1 far more often than a fair choice would pick it.
    yield "card 1 habit", random_guesses(rng, 300, 2, START, 4, 1, "Habit.zelv", bias=0.5)

    # A long single count, to follow the exact band over many steps.
    yield "long sitting", random_guesses(rng, 3000, 4, START, 5, 1, "Long.zelv")


def scopes(played):
    yield "all", lambda g: True
    for document in sorted({g["document"] for g in played}):
        yield "document:" + document, lambda g, d=document: g["document"] == d
    for run, sitting in sorted({(g["run"], g["sitting"]) for g in played}):
        yield f"sitting:{run}:{sitting}", lambda g, r=run, s=sitting: (g["run"], g["sitting"]) == (r, s)


def band(cards_played):
    """Luck's 95 % band after the guesses made with these card counts."""
    n = len(cards_played)
    if n == 0:
        return 0.0, 0.0, False
    if len(set(cards_played)) == 1:
        p = 1 / cards_played[0]
        return binom.ppf(0.025, n, p) - n * p, binom.ppf(0.975, n, p) - n * p, False
    sd = float(mp.sqrt(mp.fsum(mp.mpf(1) / c * (1 - mp.mpf(1) / c) for c in cards_played)))
    return norm.ppf(0.025) * sd, norm.ppf(0.975) * sd, True


def log_evidence(hits, guesses, cards):
    p0 = mp.mpf(1) / cards
    misses = guesses - hits
    # The likelihood integrated over (p0, 1]: the incomplete beta function.
    foresight = mp.betainc(hits + 1, misses + 1, p0, 1) / (1 - p0)
    return mp.log(foresight) - (hits * mp.log(p0) + misses * mp.log(1 - p0))


def write_series(name, played, scope, included):
    chosen = [g for g in played if g["counts"] and included(g)]
    every = 1 if len(chosen) <= 60 else 50
    hits, average, cards = 0, mp.mpf(0), []
    seen, marks = set(), []
    for n, g in enumerate(chosen, start=1):
        key = (g["run"], g["sitting"])
        if key not in seen:
            seen.add(key)
            if n > 1:
                marks.append(n - 1)
        hits += g["guess"] == g["target"]
        average += mp.mpf(1) / g["cards"]
        cards.append(g["cards"])
        if n % every == 0 or n == len(chosen):
            low, high, _ = band(cards)
            print(f"series\t{scope}\t{n}\t{mp.nstr(hits - average, 17)}\t{low!r}\t{high!r}")
    approximated = len(set(cards)) > 1
    print(f"shape\t{scope}\t{len(chosen)}\t{int(approximated)}\t"
          + ",".join(str(m) for m in marks))


def write_sittings(played):
    sittings = {}
    for g in played:
        if g["counts"]:
            row = sittings.setdefault((g["run"], g["sitting"]),
                                      dict(start=g["time"], cards=g["cards"], guesses=0, hits=0))
            row["guesses"] += 1
            row["hits"] += g["guess"] == g["target"]
    total = mp.mpf(0)
    for (run, sitting), row in sorted(sittings.items(), key=lambda item: item[1]["start"]):
        evidence = log_evidence(row["hits"], row["guesses"], row["cards"])
        total += evidence
        print(f"sitting\t{run}\t{sitting}\t{row['start']}\t{row['cards']}\t{row['guesses']}\t"
              f"{row['hits']}\t{mp.nstr(evidence, 17)}")
    print(f"combined\t{mp.nstr(total, 17)}")


def write_habits(played):
    counts = {}
    for g in played:
        if g["counts"]:
            per_card = counts.setdefault(g["cards"], [[0, 0] for _ in range(g["cards"])])
            per_card[g["guess"] - 1][0] += 1
            per_card[g["target"] - 1][1] += 1
    cells = sum(len(per_card) for per_card in counts.values())
    striking, striking_chosen, smallest = "none", 0, 0.001 / max(cells, 1)
    for cards in sorted(counts):
        per_card = counts[cards]
        n = sum(chosen for chosen, _ in per_card)
        for card, (chosen, targeted) in enumerate(per_card, start=1):
            print(f"habit\t{cards}\t{card}\t{n}\t{chosen}\t{targeted}")
            p = 1 / cards
            chance = min(1.0, 2 * min(binom.cdf(chosen, n, p), binom.sf(chosen - 1, n, p)))
            # Ties (with 2 cards, both cards' tests are one) go to the card
            # chosen more often.
            if chance < smallest * (1 - 1e-9) or (chance <= smallest * (1 + 1e-9)
                                                 and striking != "none"
                                                 and chosen > striking_chosen):
                smallest, striking, striking_chosen = chance, f"{cards}:{card}", chosen
    print(f"striking\t{striking}")


def main():
    print("# Written by progress_reference.py with SciPy and mpmath; see there.")
    for name, played in histories():
        print(f"history\t{name}")
        for g in played:
            print(f"guess\t{g['time']}\t{g['cards']}\t{g['guess']}\t{g['target']}\t{g['run']}\t"
                  f"{g['sitting']}\t{g['document']}\t{int(g['counts'])}")
        for scope, included in scopes(played):
            write_series(name, played, scope, included)
        write_sittings(played)
        write_habits(played)
        print("end")
    # The band alone, far along: one number of cards, and numbers in turn.
    for cards in ([2], [3], [5], [2, 3, 5, 4]):
        checkpoints = (1, 2, 3, 7, 40, 41, 999, 10_000, 123_457, 1_000_000)
        for n in checkpoints:
            if len(cards) == 1 or n == 1:
                p = 1 / cards[0]
                low, high = binom.ppf(0.025, n, p) - n * p, binom.ppf(0.975, n, p) - n * p
            else:
                # The cycle's variances summed without building the list again.
                full, rest = divmod(n, len(cards))
                variance = sum((full + (i < rest)) * (1 / c) * (1 - 1 / c)
                               for i, c in enumerate(cards))
                low, high = norm.ppf(0.025) * variance**0.5, norm.ppf(0.975) * variance**0.5
            print(f"band\t{','.join(map(str, cards))}\t{n}\t{low!r}\t{high!r}")


if __name__ == "__main__":
    main()
