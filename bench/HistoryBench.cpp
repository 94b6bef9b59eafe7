// The history of play on disk: how many bytes a guess adds, and how long the
// work after the window shows takes (opening the history and searching it
// for lost guesses) when it already holds 1 000 000 guesses, and how long
// the progress window's reading of every guess takes there. Goal: at most
// 64 bytes per guess.

#include "BigHistory.h"

#include "history/History.h"
#include "history/HistoryGuesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rows = 1'000'000;
constexpr int Played = 20'000;
constexpr double GoalBytes = 64;

qint64 bytesIn(const QString &folder)
{
    qint64 bytes = 0;
    for (const QFileInfo &file :
        QDir(folder).entryInfoList({QStringLiteral("history.sqlite*")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    fillHistory(folder.path(), Rows);

    // Open and search, as every start does once its window shows.
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        History history(folder.path());
        history.open();
        history.findLost();
        history.releaseLost();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("Opening a history of %d guesses and searching it for lost ones: median %.1f ms\n",
        Rows, times.at(times.size() / 2));

    // Every guess read back, as the progress window does when it opens.
    times.clear();
    const HistoryGuesses played(QDir(folder.path()).filePath(QStringLiteral("history.sqlite")));
    std::size_t read = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        read = played.all().size();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("Reading all %zu guesses for the progress window: median %.1f ms\n", read,
        times.at(times.size() / 2));

    // Guesses written one by one, as play writes them; the journal is then
    // folded into the database, as it is when the last program closes it.
    const qint64 before = bytesIn(folder.path());
    {
        History history(folder.path());
        history.open();
        const qint64 document = history.addDocument(QStringLiteral("My Statistics1"), std::nullopt);
        for (int i = 0; i < Played; ++i)
            history.addGuess(1'800'000'000'000 + qint64(i) * 1500,
                Guess {quint8(1 + i % 2), quint8(1 + i / 3 % 2), 3, 7}, document);
        history.markSaved(document);
    }
    const double perGuess = double(bytesIn(folder.path()) - before) / Played;
    std::printf("%d guesses played onto it add %.1f bytes each on disk; goal at most %.0f: %s\n",
        Played, perGuess, GoalBytes, perGuess <= GoalBytes ? "met" : "MISSED");
    return 0;
}
