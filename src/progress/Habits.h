#pragma once

#include "PlayedGuess.h"
#include "ProgressScope.h"

#include <QCoreApplication>
#include <map>
#include <optional>
#include <vector>

// How often one card was chosen, and how often it was the target, among the
// guesses made with one number of cards. A fair target ignores the choice,
// so a habit costs nothing; it is shown because players ask about it.
struct CardHabit
{
    int cards = 0;
    int card = 0;
    qint64 guesses = 0; // all guesses made with this number of cards
    qint64 chosen = 0;
    qint64 targeted = 0;
};

// The counts behind the habits, taken in one guess at a time.
class HabitsTally
{
public:
    explicit HabitsTally(const ProgressScope &scope);

    void add(const PlayedGuess &guess);
    // One row for each card of each number of cards played, by number of
    // cards, then by card.
    std::vector<CardHabit> rows() const;

private:
    struct Counts
    {
        qint64 chosen = 0;
        qint64 targeted = 0;
    };
    ProgressScope m_scope;
    std::map<int, std::vector<Counts>> m_counts; // by number of cards, then by card
};

class Habits
{
    Q_DECLARE_TR_FUNCTIONS(Habits)

public:
    // The rows of a tally of `played` (in the order played).
    static std::vector<CardHabit> of(
        const std::vector<PlayedGuess> &played, const ProgressScope &scope);

    // The choice furthest outside chance, when one stands far outside it:
    // a two-sided exact binomial test of how often the card was chosen
    // against 1 / cards (twice the smaller tail) falls below 1 in 1,000
    // after multiplying by the number of cards tested (Bonferroni). A player
    // who chooses evenly sees a sentence fewer than 1 time in 1,000 looks.
    static std::optional<CardHabit> striking(const std::vector<CardHabit> &habits);

    // "You choose card 1 in 41% of your guesses with 2 cards."
    static QString describe(const CardHabit &habit);
};
