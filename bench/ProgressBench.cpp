// The progress window's work on a history of 1,000,000 guesses, without the
// history's own reading: building the series with its band, the sittings
// and the habits, then drawing the chart into an image the size of a
// window, which together stand for the first full paint (goal: at most
// 150 ms); and a redraw of the chart at full width, 1920 pixels (goal: at
// most 16 ms). Each build figure is the best of several rounds; the redraw
// gives the median and the slowest of many.

#include "progress/Habits.h"
#include "progress/ProgressSeries.h"
#include "progress/Sittings.h"
#include "progressview/ChartDrawing.h"
#include "progressview/ProgressWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

constexpr qint64 Guesses = 1'000'000;
constexpr int GuessesPerSitting = 300;
constexpr int BuildRounds = 5;
constexpr int Redraws = 40;
constexpr double FirstPaintGoal = 150;
constexpr double RedrawGoal = 16;
const QSize WindowChart(900, 500);
const QSize FullWidth(1920, 1080);

const QSize WindowSize(1000, 800);

using Clock = std::chrono::steady_clock;

// Keeps the compiler from dropping work whose result is otherwise unused.
volatile int sink = 0;

class HistoryInMemory : public PlayedGuesses
{
public:
    explicit HistoryInMemory(const std::vector<PlayedGuess> &played)
        : m_played(played)
    {
    }
    std::vector<PlayedGuess> all() const override { return m_played; }

private:
    const std::vector<PlayedGuess> &m_played;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sittings of 300 guesses, the number of cards changing every 50 sittings,
// the first guess after each change left out as it is in play; two runs
// and a document every 20 sittings.
std::vector<PlayedGuess> history()
{
    std::mt19937 random(18);
    std::vector<PlayedGuess> played(Guesses);
    for (qint64 i = 0; i < Guesses; ++i) {
        const qint64 sitting = i / GuessesPerSitting;
        PlayedGuess &guess = played[static_cast<size_t>(i)];
        guess.utcMs = 1'765'000'000'000 + i * 1500;
        guess.cards = static_cast<quint8>(2 + (sitting / 50) % 4);
        guess.guess = static_cast<quint8>(1 + random() % guess.cards);
        guess.target = static_cast<quint8>(1 + random() % guess.cards);
        guess.run = 1 + sitting % 2;
        guess.sitting = sitting;
        guess.document = QStringLiteral("Statistics%1").arg(sitting / 20);
        guess.countsInSitting = !(sitting % 50 == 0 && i % GuessesPerSitting == 0 && sitting > 0);
    }
    return played;
}

void drawChart(const ProgressSeries &series, QImage &image)
{
    QPainter painter(&image);
    ChartDrawing(series, image.rect(), QGuiApplication::font()).paint(painter, QPalette());
}

template<typename Work> double bestOf(Work work)
{
    double best = 1e9;
    for (int round = 0; round < BuildRounds; ++round) {
        const auto start = Clock::now();
        work();
        best = std::min(best, millisecondsSince(start));
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<PlayedGuess> played = history();
    std::printf("Progress over %lld guesses; builds best of %d rounds.\n",
        static_cast<long long>(Guesses), BuildRounds);

    ProgressSeries series;
    const double build
        = bestOf([&] { series = ProgressSeries::build(played, ProgressScope::everything()); });
    std::vector<SittingSummary> sittings;
    const double summaries = bestOf([&] { sittings = summarizeSittings(played); });
    const double habits = bestOf([&] {
        sink = Habits::striking(Habits::of(played, ProgressScope::everything())).has_value();
    });
    QImage window(WindowChart, QImage::Format_ARGB32_Premultiplied);
    const double firstDraw = bestOf([&] { drawChart(series, window); });
    const double firstPaint = build + summaries + habits + firstDraw;
    std::printf("series and band %.1f ms, sittings %.1f ms (%zu), habits %.1f ms, "
                "chart at %dx%d %.1f ms\n",
        build, summaries, sittings.size(), habits, WindowChart.width(), WindowChart.height(),
        firstDraw);
    std::printf("to the first picture %.1f ms; goal at most %.0f ms: %s\n", firstPaint,
        FirstPaintGoal, firstPaint <= FirstPaintGoal ? "met" : "NOT met");

    // The window itself, from reading the guesses to its first full picture.
    const HistoryInMemory source(played);
    const double wholeWindow = bestOf([&] {
        ProgressWindow progress(source);
        progress.resize(WindowSize);
        sink = progress.grab().width();
    });
    std::printf("the window at %dx%d, built and painted whole: %.1f ms; goal at most %.0f ms: %s\n",
        WindowSize.width(), WindowSize.height(), wholeWindow, FirstPaintGoal,
        wholeWindow <= FirstPaintGoal ? "met" : "NOT met");

    // Play with the window open: one guess more, taken in and drawn.
    std::vector<PlayedGuess> more = played;
    const HistoryInMemory growing(more);
    ProgressWindow open(growing);
    open.resize(WindowSize);
    sink = open.grab().width();
    std::vector<double> catchUps;
    PlayedGuess next = played.back();
    for (int i = 0; i < Redraws; ++i) {
        next.utcMs += 1500;
        next.guess = static_cast<quint8>(1 + i % next.cards);
        const auto start = Clock::now();
        open.addPlayed(next);
        sink = open.grab().width();
        catchUps.push_back(millisecondsSince(start));
    }
    std::sort(catchUps.begin(), catchUps.end());
    std::printf("one guess more with the window open, taken in and the window painted whole: "
                "median %.2f ms, slowest %.2f ms of %d; goal at most %.0f ms: %s\n",
        catchUps[catchUps.size() / 2], catchUps.back(), Redraws, RedrawGoal,
        catchUps[catchUps.size() / 2] <= RedrawGoal ? "met" : "NOT met");

    // A repaint draws the laid-out chart again; a new guess or a new size
    // lays it out afresh first.
    QImage full(FullWidth, QImage::Format_ARGB32_Premultiplied);
    const ChartDrawing drawing(series, full.rect(), QGuiApplication::font());
    const auto timeRedraws = [&](auto redraw) {
        std::vector<double> times;
        for (int i = 0; i < Redraws; ++i) {
            QPainter painter(&full);
            const auto start = Clock::now();
            redraw(painter);
            times.push_back(millisecondsSince(start));
        }
        std::sort(times.begin(), times.end());
        return std::make_pair(times[times.size() / 2], times.back());
    };
    const auto [repaint, slowestRepaint]
        = timeRedraws([&](QPainter &painter) { drawing.paint(painter, QPalette()); });
    const auto [relayout, slowestRelayout] = timeRedraws([&](QPainter &painter) {
        ChartDrawing(series, full.rect(), QGuiApplication::font()).paint(painter, QPalette());
    });
    std::printf("at %dx%d, median and slowest of %d: repaint %.2f ms, %.2f ms; laid out afresh "
                "and painted %.2f ms, %.2f ms\n",
        FullWidth.width(), FullWidth.height(), Redraws, repaint, slowestRepaint, relayout,
        slowestRelayout);
    std::printf("redraw at full width %.2f ms at the median; goal at most %.0f ms: %s\n", relayout,
        RedrawGoal, relayout <= RedrawGoal ? "met" : "NOT met");
    return 0;
}
