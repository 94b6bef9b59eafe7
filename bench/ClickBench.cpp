// How long a click on a card takes in a document that is nearly full: a
// main window (offscreen) opens a file of 32 766 - 1000 records, then its
// cards are clicked 1000 times. Each time is taken around the mouse click,
// which runs the whole turn up to the score display's Change handler. The
// reference is the least a click that updates a status bar can take: a
// label whose click writes a number into a status bar label. Goal: at most
// 1 ms at the 99th percentile. The same clicks are timed again with the
// history of play kept, in a history that already holds 1 000 000 guesses;
// goal then: at most 0.2 ms at the 99th percentile.

#include "BigHistory.h"

#include "app/Frame.h"
#include "document/Document.h"
#include "document/StatisticsFile.h"
#include "platform/Beep.h"
#include "platform/PictureButton.h"
#include "platform/Random.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Clicks = 1000;
constexpr double GoalMilliseconds = 1.0;
constexpr double GoalWithHistoryMilliseconds = 0.2;
constexpr int HistoryRows = 1'000'000;

class SilentBeeper : public Beeper
{
public:
    void Beep() override { }
};

// A label that counts its clicks into a status bar label.
class CountingLabel : public QLabel
{
public:
    explicit CountingLabel(QLabel *status)
        : m_status(status)
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_status->setText(QLocale().toString(++m_clicks));
        QLabel::mouseReleaseEvent(event);
    }

private:
    QLabel *m_status;
    int m_clicks = 0;
};

// Milliseconds each click took; events are handled between clicks, outside
// the time taken, as they would be between a user's clicks.
std::vector<double> timeClicks(const std::function<QWidget *(int)> &target)
{
    std::vector<double> times;
    for (int i = 0; i < Clicks; ++i) {
        QWidget *widget = target(i);
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(widget, Qt::LeftButton);
        const std::chrono::duration<double, std::milli> took
            = std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    return times;
}

double percentile(const std::vector<double> &sorted, double p)
{
    return sorted.at(
        std::min(sorted.size() - 1, static_cast<std::size_t>(p / 100.0 * sorted.size())));
}

void printTimes(const char *what, const std::vector<double> &sorted)
{
    std::printf("%-28s p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", what, percentile(sorted, 50),
        percentile(sorted, 99), sorted.back());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nearly-full.zelv"));
    GuessRecord record;
    for (int i = 0; i < GuessRecord::MaxRecords - Clicks; ++i) {
        record.Guesses.append(static_cast<qint16>(1 + i % 2));
        record.Targets.append(static_cast<qint16>(1 + i % 3 % 2));
    }
    StatisticsFile::write(path, record);

    // The nearly full file in a main window, with the history kept in
    // historyFolder when it is given.
    const auto clickCards = [&](const QString &historyFolder, qsizetype *records) {
        Frame frame(std::make_unique<ClockSeededRandom>(), std::make_unique<SilentBeeper>());
        frame.Form_Load(path);
        frame.show();
        if (!historyFolder.isEmpty())
            frame.keepHistoryIn(historyFolder);
        QCoreApplication::processEvents();
        const std::vector<double> times = timeClicks([&](int i) { return frame.Card(1 + i % 2); });
        *records = frame.Document()->guessRecord().Guesses.size();
        return times;
    };
    qsizetype records = 0;
    const std::vector<double> program = clickCards(QString(), &records);
    QTemporaryDir historyFolder;
    fillHistory(historyFolder.path(), HistoryRows);
    qsizetype recordsWithHistory = 0;
    const std::vector<double> withHistory = clickCards(historyFolder.path(), &recordsWithHistory);

    QMainWindow window;
    auto *status = new QLabel(QStringLiteral("0"));
    window.statusBar()->addWidget(status);
    auto *card = new CountingLabel(status);
    card->setFixedSize(129, 200);
    window.setCentralWidget(card);
    window.show();
    QCoreApplication::processEvents();
    const std::vector<double> reference = timeClicks([&](int) { return card; });

    std::printf("A click on a card, %d clicks from %d to %lld records:\n", Clicks,
        GuessRecord::MaxRecords - Clicks, static_cast<long long>(records));
    printTimes("Zelvano", program);
    printTimes("Zelvano, history kept", withHistory);
    printTimes("bare click to status bar", reference);
    const double p99 = percentile(program, 99);
    std::printf("%-28s %.1f times the reference at p99; goal p99 at most %.1f ms: %s\n", "ratio",
        p99 / percentile(reference, 99), GoalMilliseconds,
        p99 <= GoalMilliseconds ? "met" : "MISSED");
    const double historyP99 = percentile(withHistory, 99);
    std::printf("%-28s history of %d guesses; goal p99 at most %.1f ms: %s\n", "with the history",
        HistoryRows, GoalWithHistoryMilliseconds,
        historyP99 <= GoalWithHistoryMilliseconds ? "met" : "MISSED");
    return records == GuessRecord::MaxRecords && recordsWithHistory == GuessRecord::MaxRecords ? 0
                                                                                               : 1;
}
