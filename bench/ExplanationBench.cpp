// How long the Percentage panel's explanation takes for a sitting of 32 766
// guesses, the most a document holds: it is worked out after every guess.
// Each figure is the best of several rounds of many calls, for the whole
// explanation and for its two figures alone, at every number of cards and
// at hit counts from none to all. The reference is the panel's own text,
// Format::percent, which every guess writes too. Goal: at most 50 µs.

#include "platform/Format.h"
#include "statistics/ChanceOfScore.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr qint32 Guesses = 32766;
constexpr int Rounds = 15;
constexpr int CallsPerRound = 2000;
constexpr double GoalMicroseconds = 50;

// Keeps the compiler from dropping work whose result is otherwise unused.
volatile double sink = 0;

// Microseconds per call of `work`, the best round's.
template<typename Work> double microseconds(Work work)
{
    using Clock = std::chrono::steady_clock;
    double best = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = Clock::now();
        for (int call = 0; call < CallsPerRound; ++call)
            work();
        const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
        best = std::min(best, elapsed.count() / CallsPerRound);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::printf("The Percentage explanation of a sitting of %d guesses; best of %d rounds of %d "
                "calls.\n",
        Guesses, Rounds, CallsPerRound);
    std::printf("cards  hits     explanation  logEvidence      atLeast\n");
    double slowest = 0;
    for (int cards = 2; cards <= 5; ++cards) {
        // None, luck's average (where the sums are longest), three standard
        // deviations above it, and all.
        const double mean = static_cast<double>(Guesses) / cards;
        const double deviation = std::sqrt(mean * (1 - 1.0 / cards));
        const qint32 hitCounts[]
            = {0, qint32(std::lround(mean)), qint32(std::lround(mean + 3 * deviation)), Guesses};
        for (const qint32 hits : hitCounts) {
            const double whole = microseconds(
                [&] { sink = ChanceOfScore::explanation(cards, Guesses, hits).size(); });
            const double evidence
                = microseconds([&] { sink = ChanceOfScore::logEvidence(hits, Guesses, cards); });
            const double chance
                = microseconds([&] { sink = ChanceOfScore::atLeast(hits, Guesses, cards); });
            std::printf(
                "%5d  %5d  %11.2f us  %8.2f us  %8.2f us\n", cards, hits, whole, evidence, chance);
            slowest = std::max(slowest, whole);
        }
    }
    const double reference = microseconds([] { sink = Format::percent(11400.0 / Guesses).size(); });
    std::printf("reference  Format::percent  %.2f us\n", reference);
    std::printf("slowest explanation %.2f us, %.0f times the reference; goal at most %.0f us: %s\n",
        slowest, slowest / reference, GoalMicroseconds,
        slowest <= GoalMicroseconds ? "met" : "NOT met");
    return 0;
}
