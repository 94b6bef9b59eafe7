// Start-up and peak memory of the real program against a bare main window
// with a menu bar and a status bar, on the display in $DISPLAY: the time
// from process start to the first painted frame of the main window, and the
// peak resident memory of a run that ends right after that frame. Both
// programs are watched by the same probe and run in turns. Goal: at most
// 1.05 times the reference, for each figure. Zelvano starts with a history
// of play of 1 000 000 guesses, which it opens only after that first frame.

#include "BigHistory.h"
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 41;
constexpr double Goal = 1.05;
constexpr int HistoryRows = 1'000'000;
std::string dataHome; // holds Zelvano's history of play

struct Run
{
    double milliseconds;
    long peakKiB;
};

Run startOnce(const char *program)
{
    ChildProcess child(program,
        {{"LD_PRELOAD", ZELVANO_PROBE_LIBRARY}, {"ZELVANO_PROBE", "startup"},
            {"QT_QPA_PLATFORM", "xcb"}, {"XDG_DATA_HOME", dataHome}});
    const std::optional<std::string> line = child.readLine(std::chrono::seconds(30));
    long long painted = 0;
    if (!line || std::sscanf(line->c_str(), "first-paint %lld", &painted) != 1)
        throw std::runtime_error(std::string(program) + " reported no first paint");
    const double milliseconds = (painted - steadyNanoseconds(child.started())) / 1e6;
    return {milliseconds, child.waitForExit()};
}

template<class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void printFigure(const char *what, const char *unit, double program, double reference)
{
    const double ratio = program / reference;
    std::printf("%-34s %9.1f %-3s  reference %9.1f %-3s  ratio %.2f (goal %.2f: %s)\n", what,
        program, unit, reference, unit, ratio, Goal, ratio <= Goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "startup_bench needs a display: run it through bench/run\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    fillHistory(QDir(data.path()).filePath(QStringLiteral("Zelvano")), HistoryRows);
    dataHome = data.path().toStdString();
    // The first start of each fills the caches of the system and the X server.
    startOnce(ZELVANO_PROGRAM);
    startOnce(ZELVANO_REFERENCE_PROGRAM);

    std::vector<double> programTimes, referenceTimes;
    std::vector<long> programPeaks, referencePeaks;
    for (int i = 0; i < Runs; ++i) {
        const Run program = startOnce(ZELVANO_PROGRAM);
        const Run reference = startOnce(ZELVANO_REFERENCE_PROGRAM);
        programTimes.push_back(program.milliseconds);
        referenceTimes.push_back(reference.milliseconds);
        programPeaks.push_back(program.peakKiB);
        referencePeaks.push_back(reference.peakKiB);
    }

    std::printf("Start-up with a history of %d guesses: median of %d runs each, in turns with "
                "the reference.\n",
        HistoryRows, Runs);
    std::printf("%-34s %9.1f ms to %.1f ms; reference %.1f ms to %.1f ms\n", "range",
        *std::min_element(programTimes.begin(), programTimes.end()),
        *std::max_element(programTimes.begin(), programTimes.end()),
        *std::min_element(referenceTimes.begin(), referenceTimes.end()),
        *std::max_element(referenceTimes.begin(), referenceTimes.end()));
    printFigure(
        "start to first painted window", "ms", median(programTimes), median(referenceTimes));
    printFigure("peak resident memory", "MiB", median(programPeaks) / 1024.0,
        median(referencePeaks) / 1024.0);
    return 0;
}
