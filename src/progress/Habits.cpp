/*
 * For each number of cards, counts how often each card was chosen and how often it was the target,
 * over the guesses in scope. It then looks for the one choice that an exact binomial test finds
 * furthest from even. HabitsTally can be fed one guess at a time, and Habits::of feeds it a whole
 * history. striking() compares each row's two-sided chance against 1 in 1,000 divided by the
 * number of rows.
 */
#include "Habits.h"

#include "statistics/ChanceOfScore.h"

#include <QLocale>
#include <algorithm>

namespace {

constexpr double StrikingChance = 0.001;
// Chances this close are the same test, worked out along other tails.
constexpr double TieTolerance = 1e-9;

// Twice the smaller tail of Binomial(guesses, 1 / cards) at `chosen`.
double twoSidedChance(const CardHabit &habit)
{
    const auto n = static_cast<qint32>(habit.guesses);
    const auto k = static_cast<qint32>(habit.chosen);
    const double atLeast = ChanceOfScore::atLeast(k, n, habit.cards);
    const double atMost = ChanceOfScore::atMost(k, n, habit.cards);
    // Both tails include k, so the doubled smaller tail can pass 1, and the cap keeps it a chance.
    // Example: 2 cards, 4 guesses, 2 chosen gives 11/16 on each tail; doubled that is 1.375,
    // capped to 1.
    return std::min(1.0, 2 * std::min(atLeast, atMost));
}

} // namespace

HabitsTally::HabitsTally(const ProgressScope &scope)
    : m_scope(scope)
{
}

void HabitsTally::add(const PlayedGuess &guess)
{
    if (!m_scope.includes(guess))
        return;
    auto &cards = m_counts[guess.cards];
    // Every guess under this key has the same card count, so resize only grows the vector the
    // first time that count is seen and keeps the counts already there.
    cards.resize(guess.cards);
    // A guess or target outside 1 to cards is left uncounted rather than indexed past the end.
    if (guess.guess >= 1 && guess.guess <= guess.cards)
        ++cards[guess.guess - 1].chosen;
    if (guess.target >= 1 && guess.target <= guess.cards)
        ++cards[guess.target - 1].targeted;
}

std::vector<CardHabit> HabitsTally::rows() const
{
    std::vector<CardHabit> habits;
    for (const auto &[cards, byCard] : m_counts) {
        // The total sums the chosen counts, so it covers only guesses whose choice was in range;
        // the shares in describe() rest on the same total.
        qint64 guesses = 0;
        for (const Counts &card : byCard)
            guesses += card.chosen;
        for (int card = 1; card <= cards; ++card) {
            const Counts &counts = byCard[static_cast<size_t>(card - 1)];
            habits.push_back({cards, card, guesses, counts.chosen, counts.targeted});
        }
    }
    return habits;
}

std::vector<CardHabit> Habits::of(
    const std::vector<PlayedGuess> &played, const ProgressScope &scope)
{
    HabitsTally tally(scope);
    for (const PlayedGuess &guess : played)
        tally.add(guess);
    return tally.rows();
}

std::optional<CardHabit> Habits::striking(const std::vector<CardHabit> &habits)
{
    std::optional<CardHabit> found;
    // The threshold starts at 1 in 1,000 over the row count: playing with 2 and then 3 cards gives
    // 5 rows and a threshold of 0.0002. Each find then lowers the threshold to its own chance.
    double smallest = StrikingChance / habits.size();
    for (const CardHabit &habit : habits) {
        const double chance = twoSidedChance(habit);
        // With 2 cards, both cards' tests are one: a tie goes to the card
        // chosen more often, which says it more plainly.
        const bool tied
            = found && chance <= smallest * (1 + TieTolerance) && habit.chosen > found->chosen;
        // A chance counts as smaller only when it is below by more than the tolerance. This way
        // two equal tests, worked out along different tails, do not displace each other through
        // rounding.
        if (chance < smallest * (1 - TieTolerance) || tied) {
            smallest = std::min(smallest, chance);
            found = habit;
        }
    }
    return found;
}

QString Habits::describe(const CardHabit &habit)
{
    const QLocale locale;
    //: %2 is a whole percentage, %3 the number of cards.
    return tr("You choose card %1 in %2% of your guesses with %3 cards.")
        .arg(locale.toString(habit.card),
            locale.toString(qRound(100.0 * habit.chosen / habit.guesses)),
            locale.toString(habit.cards));
}
