#include "Habits.h"

#include "statistics/ChanceOfScore.h"

#include <QLocale>
#include <algorithm>
#include <map>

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
    return std::min(1.0, 2 * std::min(atLeast, atMost));
}

} // namespace

std::vector<CardHabit> Habits::of(
    const std::vector<PlayedGuess> &played, const ProgressScope &scope)
{
    // counts[cards][card] = {chosen, targeted}
    std::map<int, std::vector<std::pair<qint64, qint64>>> counts;
    for (const PlayedGuess &guess : played) {
        if (!scope.includes(guess))
            continue;
        auto &cards = counts[guess.cards];
        cards.resize(guess.cards);
        if (guess.guess >= 1 && guess.guess <= guess.cards)
            ++cards[guess.guess - 1].first;
        if (guess.target >= 1 && guess.target <= guess.cards)
            ++cards[guess.target - 1].second;
    }
    std::vector<CardHabit> habits;
    for (const auto &[cards, byCard] : counts) {
        qint64 guesses = 0;
        for (const auto &card : byCard)
            guesses += card.first;
        for (int card = 1; card <= cards; ++card)
            habits.push_back(
                {cards, card, guesses, byCard[card - 1].first, byCard[card - 1].second});
    }
    return habits;
}

std::optional<CardHabit> Habits::striking(const std::vector<CardHabit> &habits)
{
    std::optional<CardHabit> found;
    double smallest = StrikingChance / habits.size();
    for (const CardHabit &habit : habits) {
        const double chance = twoSidedChance(habit);
        // With 2 cards, both cards' tests are one: a tie goes to the card
        // chosen more often, which says it more plainly.
        const bool tied
            = found && chance <= smallest * (1 + TieTolerance) && habit.chosen > found->chosen;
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
