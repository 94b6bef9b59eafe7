/*
 * Checks the progress window built over a PlayedGuesses history held in memory: the chart's
 * series, the chart-data, sittings and habits tables, and the evidence and habit sentences, for
 * each view picked in the combo box. ScriptedAnswers is given file-dialog and message-box answers
 * beforehand and records the boxes asked for, so exports run with no one at the screen. One German
 * translator is loaded once, installed by the tests that need it, and removed after every test
 * function by cleanup. Guesses fed in one by one through addPlayed are compared with a second
 * window that reads the same history all at once.
 */
#include "ScriptedAnswers.h"

#include "progress/ChartSummary.h"
#include "progress/CsvExport.h"
#include "progress/Habits.h"
#include "progressview/ProgressChart.h"
#include "progressview/ProgressWindow.h"
#include "statistics/ChanceOfScore.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The progress window fed from a stand-in for the history of play: its
// chart, tables and sentences follow the guesses and the view chosen, and
// its exports write the files or say why not.
class ProgressWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void showsEveryGuess();
    void viewsOfDocumentAndSitting();
    void sittingsSortByEvidence();
    void followsPlay_data();
    void followsPlay();
    void exportsChartAndGuesses_data();
    void exportsChartAndGuesses();
    void exportFailureIsTold();
    void screenReaderReadsTables();
    void german();

private:
    // Loaded once in initTestCase and only installed by tests that need German; cleanup removes
    // it, so each test starts in English.
    QTranslator m_german;
};

namespace {

// A PlayedGuesses whose all() hands back a copy of the vector it holds, so tests can build a
// history in memory and then add to it.
class StandInHistory : public PlayedGuesses
{
public:
    // Returns by value, so a window built from this history keeps the guesses it read even if the
    // vector is changed later.
    std::vector<PlayedGuess> all() const override { return guesses; }

    // `count` guesses at `cards` cards, a hit every `hitEvery`-th.
    void play(int count, int cards, int hitEvery, qint64 sitting, const QString &document)
    {
        // Guess i picks card 1 + i % cards, and the target repeats that card only when i %
        // hitEvery == 0. Otherwise the target is the next card, which always differs when there
        // are at least two cards. So count 9 with hitEvery 3 gives exactly 3 hits, at i = 0, 3 and
        // 6.
        for (int i = 0; i < count; ++i) {
            PlayedGuess guess;
            // Timestamps go up one second per guess already stored, so they keep rising across
            // calls and stay unique.
            guess.utcMs = 1'765'000'000'000 + static_cast<qint64>(guesses.size()) * 1000;
            guess.cards = static_cast<quint8>(cards);
            guess.guess = static_cast<quint8>(1 + i % cards);
            guess.target
                = i % hitEvery == 0 ? guess.guess : static_cast<quint8>(1 + (i + 1) % cards);
            guess.run = 1;
            guess.sitting = sitting;
            guess.document = document;
            guesses.push_back(guess);
        }
    }

    // Public so tests can change single guesses (card, run, document) after play().
    std::vector<PlayedGuess> guesses;
};

// 139 guesses in three sittings of run 1. Sitting 1: 30 of 30 at two cards. Sitting 2: 3 of 9 at
// three cards. Sitting 3: 13 of 100 at four cards (hits at i = 0, 8, …, 96). The first two are in
// A.zelv and the last in B.zelv.
StandInHistory threeSittings()
{
    StandInHistory history;
    history.play(30, 2, 1, 1, QStringLiteral("A.zelv")); // every guess a hit
    history.play(9, 3, 3, 2, QStringLiteral("A.zelv"));
    history.play(100, 4, 8, 3, QStringLiteral("B.zelv"));
    return history;
}

// Returns the first widget of type T, in findChildren order, whose accessible name matches, or the
// first of any name when none is given; nullptr if there is none. Because it matches on the
// accessible name, a translated name needs the translated string.
template<typename T> T *child(QWidget &window, const QString &accessibleName = {})
{
    for (T *found : window.findChildren<T *>()) {
        if (accessibleName.isEmpty() || found->accessibleName() == accessibleName)
            return found;
    }
    return nullptr;
}

// The display text of one model cell, so checks compare exactly what the table shows.
QString cell(QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

} // namespace

void ProgressWindowTest::initTestCase()
{
    QVERIFY(m_german.load(QStringLiteral(":/translations/zelvano_de.qm")));
    // Uses the C locale so numbers compared as text, such as "15.00", come out with a dot and no
    // grouping.
    QLocale::setDefault(QLocale::c());
}

void ProgressWindowTest::cleanup()
{
    QCoreApplication::removeTranslator(&m_german);
    // Delivers any queued LanguageChange events now, so the next test does not start with English
    // text still waiting to come back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void ProgressWindowTest::showsEveryGuess()
{
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);

    auto *chart = child<ProgressChart>(window);
    // 30 + 9 + 100 guesses. The sitting starts 30 and 39 are the zero-based indexes of the first
    // guess of sittings 2 and 3.
    QCOMPARE(chart->series().guesses(), 139);
    QVERIFY(chart->series().approximated);
    QCOMPARE(chart->series().sittingStarts, (std::vector<qint64> {30, 39}));

    // The chart's figures, row by row, the first guess of each sitting marked.
    auto *data = child<QTableView>(window, QStringLiteral("Chart data"));
    QCOMPARE(data->model()->rowCount(), 139);
    QCOMPARE(cell(data, 0, 0), QStringLiteral("1"));
    // Row 29 is the 30th guess: 30 hits at two cards, with luck expecting 30 / 2 = 15, gives 30 −
    // 15 = 15.
    QCOMPARE(cell(data, 29, 1), QStringLiteral("15.00")); // 30 hits, luck's 15
    QCOMPARE(cell(data, 30, 4), QStringLiteral("Yes"));
    QCOMPARE(cell(data, 31, 4), QString());

    auto *sittings = child<QTableView>(window, QStringLiteral("Sittings"));
    QCOMPARE(sittings->model()->rowCount(), 3);
    QCOMPARE(cell(sittings, 0, 2), QStringLiteral("30"));
    QCOMPARE(cell(sittings, 0, 3), QStringLiteral("30"));

    double combined = 0;
    // The combined evidence is the sum of each sitting's log evidence, built from the (hits,
    // guesses, cards) counts worked out above.
    for (const auto &[hits, guesses, cards] : {std::tuple {30, 30, 2}, {3, 9, 3}, {13, 100, 4}})
        combined += ChanceOfScore::logEvidence(hits, guesses, cards);
    QCOMPARE(child<QLabel>(window, QStringLiteral("Evidence of all sittings"))->text(),
        ChartSummary::combinedEvidence(combined));
    QVERIFY(chart->accessibleDescription().endsWith(ChartSummary::combinedEvidence(combined)));

    // Card 1 is chosen as often as the others: no habit to tell.
    auto *habits = child<QTableView>(window, QStringLiteral("Habits"));
    // One row for each card at each card count in play: 2 + 3 + 4.
    QCOMPARE(habits->model()->rowCount(), 2 + 3 + 4);
}

void ProgressWindowTest::viewsOfDocumentAndSitting()
{
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);
    auto *choice = child<QComboBox>(window);
    const auto offered = [&](int index) {
        return choice->model()->index(index, 0).flags().testFlag(Qt::ItemIsEnabled);
    };
    // Nothing in play yet: only the whole history to show.
    QVERIFY(offered(0) && !offered(1) && !offered(2));
    // A.zelv, run 1, sitting 2, matching the second sitting of threeSittings, so the document and
    // sitting views become available.
    window.setPlayInProgress({QStringLiteral("A.zelv"), 1, 2});
    QVERIFY(offered(0) && offered(1) && offered(2));
    auto *chart = child<ProgressChart>(window);

    choice->setCurrentIndex(1);
    // A.zelv holds sittings 1 and 2: 30 + 9 = 39 guesses. The sitting view below holds only the 9
    // of sitting 2, all at three cards.
    QCOMPARE(chart->series().guesses(), 39);
    choice->setCurrentIndex(2);
    QCOMPARE(chart->series().guesses(), 9);
    QVERIFY(!chart->series().approximated);
    QCOMPARE(child<QTableView>(window, QStringLiteral("Habits"))->model()->rowCount(), 3);
    choice->setCurrentIndex(0);
    QCOMPARE(chart->series().guesses(), 139);
}

void ProgressWindowTest::sittingsSortByEvidence()
{
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);
    auto *sittings = child<QTableView>(window, QStringLiteral("Sittings"));

    // As numbers, where their texts would sort otherwise: evidence "less
    // than 0.001", "0.5" and "69273666"; 100, 30 and 9 guesses.
    sittings->sortByColumn(4, Qt::AscendingOrder);
    // Ascending by evidence as numbers: 100 guesses (below 0.001), then 9 (0.5), then 30
    // (69273666). Sorted as text, "0.5" would come first.
    QCOMPARE(cell(sittings, 0, 2), QStringLiteral("100"));
    QCOMPARE(cell(sittings, 1, 2), QStringLiteral("9"));
    QCOMPARE(cell(sittings, 2, 2), QStringLiteral("30"));
    QCOMPARE(cell(sittings, 2, 4), QStringLiteral("69273666"));
    // Descending by guess count as numbers gives 100, 30, 9. Sorted as text, the order would be
    // "9", "30", "100".
    sittings->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(cell(sittings, 0, 2), QStringLiteral("100"));
    QCOMPARE(cell(sittings, 1, 2), QStringLiteral("30"));
    QCOMPARE(cell(sittings, 2, 2), QStringLiteral("9"));
}

// Guesses taken in one at a time while the window is open show as a fresh
// reading of the whole history would: in every view, and in the sittings
// and the habits, with a sitting started and another of another run
// interleaved.
void ProgressWindowTest::followsPlay_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("every guess") << 0;
    QTest::newRow("this document") << 1;
    QTest::newRow("this sitting") << 2;
}

void ProgressWindowTest::followsPlay()
{
    QFETCH(int, view);
    StandInHistory history = threeSittings();
    ProgressWindow window(history);
    // C.zelv, run 1, sitting 4: the sitting that the guesses added below belong to.
    window.setPlayInProgress({QStringLiteral("C.zelv"), 1, 4});
    child<QComboBox>(window)->setCurrentIndex(view);
    auto *data = child<QTableView>(window, QStringLiteral("Chart data"));
    data->scrollToBottom();

    StandInHistory later = history;
    // 500 more guesses at two cards in sitting 4, a hit every second guess, all in C.zelv.
    later.play(500, 2, 2, 4, QStringLiteral("C.zelv"));
    // Always card 1 at two cards now: a habit far outside chance.
    for (size_t i = later.guesses.size() - 200; i < later.guesses.size(); ++i)
        later.guesses[i].guess = 1;
    // Another program's sitting between them.
    later.guesses[300].run = 2;
    // Index 300 is the 162nd new guess, so run 2's guess falls inside sitting 4's guesses, not at
    // either end.
    later.guesses[300].document = QStringLiteral("Other.zelv");
    // Only the new guesses are passed, one at a time and in order, to the window that already read
    // the first 139.
    for (size_t i = history.guesses.size(); i < later.guesses.size(); ++i)
        window.addPlayed(later.guesses[i]);

    // A window that reads the extended history at once, with the same play and view, gives the
    // expected state.
    ProgressWindow reread(later);
    reread.setPlayInProgress({QStringLiteral("C.zelv"), 1, 4});
    child<QComboBox>(reread)->setCurrentIndex(view);
    const ProgressSeries &shown = child<ProgressChart>(window)->series();
    const ProgressSeries &expected = child<ProgressChart>(reread)->series();
    QCOMPARE(shown.excess, expected.excess);
    QCOMPARE(shown.bandLow, expected.bandLow);
    QCOMPARE(shown.bandHigh, expected.bandHigh);
    QCOMPARE(shown.sittingStarts, expected.sittingStarts);
    QCOMPARE(shown.approximated, expected.approximated);
    QCOMPARE(data->model()->rowCount(), expected.guesses());
    QCOMPARE(child<ProgressChart>(window)->accessibleDescription(),
        child<ProgressChart>(reread)->accessibleDescription());
    for (const QString &table : {QStringLiteral("Sittings"), QStringLiteral("Habits")}) {
        QAbstractItemModel *model = child<QTableView>(window, table)->model();
        QAbstractItemModel *expectedModel = child<QTableView>(reread, table)->model();
        QCOMPARE(model->rowCount(), expectedModel->rowCount());
        // Cell by cell over display data, so sums and sort order both have to agree, not just row
        // counts.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                QCOMPARE(
                    model->index(row, column).data(), expectedModel->index(row, column).data());
        }
    }
    QStringList sentences;
    for (QLabel *label : window.findChildren<QLabel *>())
        sentences << label->text();
    // Habits::striking is dereferenced without a check, so the scope chosen must hold a striking
    // habit; here that is the 200 picks of card 1.
    QVERIFY(sentences.contains(Habits::describe(*Habits::striking(Habits::of(later.guesses,
        view == 0       ? ProgressScope::everything()
            : view == 1 ? ProgressScope::document(QStringLiteral("C.zelv"))
                        : ProgressScope::sitting(1, 4))))));
}

void ProgressWindowTest::exportsChartAndGuesses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // Each row names the file to choose and the bytes it must begin with. A name with no extension
    // is expected to be written as PNG.
    QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "chart.svg" << QByteArray("<?xml");
    QTest::newRow("no extension: PNG") << "chart" << QByteArray("\x89PNG");
}

void ProgressWindowTest::exportsChartAndGuesses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);
    window.resize(700, 600);
    QTemporaryDir folder;
    ScriptedAnswers answers;

    answers.chooseFile(folder.filePath(name));
    window.exportChart();
    QFile chart(folder.filePath(name));
    // With no extension, the export may add ".png" to the name chosen; either file is accepted.
    if (!chart.exists())
        chart.setFileName(folder.filePath(name + QLatin1String(".png")));
    QVERIFY(chart.open(QIODevice::ReadOnly));
    QVERIFY(chart.readAll().startsWith(start));

    // The guesses read back as the history holds them.
    answers.chooseFile(folder.filePath(QStringLiteral("guesses.csv")));
    window.exportGuesses();
    QFile csv(folder.filePath(QStringLiteral("guesses.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Rows end in CR LF, so splitting leaves an empty last piece after the final row terminator.
    const QStringList rows = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(rows.size(), 1 + 139 + 1); // header, guesses, nothing after the last CR LF
    for (int i = 0; i < 139; ++i) {
        const PlayedGuess &guess = history.guesses[static_cast<size_t>(i)];
        // Splitting on commas only works because these document names contain no comma or quote.
        const QStringList fields = rows[i + 1].split(QLatin1Char(','));
        QCOMPARE(
            QDateTime::fromString(fields[0], Qt::ISODateWithMs).toMSecsSinceEpoch(), guess.utcMs);
        QCOMPARE(fields[1].toInt(), guess.cards);
        QCOMPARE(fields[2].toInt(), guess.guess);
        QCOMPARE(fields[3].toInt(), guess.target);
        QCOMPARE(fields[4], guess.document);
    }
    QVERIFY(answers.messageBoxes().isEmpty());

    // A cancelled dialog writes nothing, not even the file chosen before,
    // and says nothing.
    csv.close();
    // The file is deleted first, so the check below shows nothing was written when the dialog is
    // cancelled.
    QVERIFY(csv.remove());
    answers.cancelFileDialog();
    window.exportGuesses();
    QVERIFY(!csv.exists());
    QVERIFY(answers.messageBoxes().isEmpty());
}

void ProgressWindowTest::exportFailureIsTold()
{
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);
    QTemporaryDir folder;
    ScriptedAnswers answers;
    // The folder "gone" is never made, so writing inside it fails.
    const QString fileName = folder.filePath(QStringLiteral("gone/guesses.csv"));
    answers.chooseFile(fileName);
    // Scripts the answer to the one error box expected.
    answers.answerMessageBox(MsgBoxResult::Ok);
    window.exportGuesses();
    QCOMPARE(answers.messageBoxes().size(), 1);
    const MessageBoxRequest &box = answers.messageBoxes().first();
    QVERIFY2(box.text.startsWith(
                 QStringLiteral("Cannot write file %1:\n").arg(QDir::toNativeSeparators(fileName))),
        qPrintable(box.text));
    QCOMPARE(box.icon, MsgBoxIcon::Critical);
}

// What a screen reader asks of the chart and of its table of figures.
void ProgressWindowTest::screenReaderReadsTables()
{
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);
    window.show();
    // The window has to be shown and exposed before the accessibility and focus checks give
    // results.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *chart = child<ProgressChart>(window);
    QAccessibleInterface *chartAccess = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(chartAccess->text(QAccessible::Description)
                .startsWith(ChartSummary::lineEnd(chart->series())));

    auto *data = child<QTableView>(window, QStringLiteral("Chart data"));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(data);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Chart data"));
    // 139 rows, one per guess, like the model; row 29, column 1 shows the same 15.00 checked
    // through the model in showsEveryGuess.
    QCOMPARE(table->tableInterface()->rowCount(), 139);
    QCOMPARE(table->tableInterface()->columnCount(), 5);
    QCOMPARE(
        table->tableInterface()->columnDescription(1), QStringLiteral("Hits above luck's average"));
    QAccessibleInterface *cell = table->tableInterface()->cellAt(29, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("15.00"));

    // Each part is reached with Tab.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSet<QWidget *> reached;
    // 30 Tab presses go around the window's focusable widgets more than once. The key goes to the
    // focused widget, or to the window when nothing has focus.
    for (int i = 0; i < 30; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(chart));
    QVERIFY(reached.contains(child<QLabel>(window, QStringLiteral("Evidence of all sittings"))));
    // Focus may land on the tab bar instead of the table, so either one counts.
    QVERIFY(reached.contains(data) || reached.contains(child<QTabWidget>(window)));
}

void ProgressWindowTest::german()
{
    const StandInHistory history = threeSittings();
    ProgressWindow window(history);
    QCoreApplication::installTranslator(&m_german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(window.windowTitle(), QStringLiteral("Fortschritt"));
    auto *tabs = child<QTabWidget>(window);
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(!tabs->tabText(i).contains(QLatin1String("Habits")));
    // Found by its translated accessible name, which shows that the table's name was translated
    // too.
    auto *sittings = child<QTableView>(window, QStringLiteral("Sitzungen"));
    QVERIFY(sittings);
    QCOMPARE(sittings->model()->headerData(4, Qt::Horizontal).toString(),
        QStringLiteral("Beleg für Vorahnung"));
    QVERIFY(child<ProgressChart>(window)->accessibleDescription().contains(
        QStringLiteral("Beleg für Vorahnung")));
}

QTEST_MAIN(ProgressWindowTest)
#include "tst_progresswindow.moc"
