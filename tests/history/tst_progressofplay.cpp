#include "FrameFixture.h"
#include "HistoryRows.h"
#include "ScriptedAnswers.h"

#include "history/History.h"
#include "platform/PictureButton.h"
#include "progressview/ProgressChart.h"
#include "progressview/ProgressWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The progress window opened from the main window's menu, reading the real
// history of play and following the game while it is open.
namespace {

void click(Frame &frame, int card)
{
    QTest::mouseClick(frame.Card(card), Qt::LeftButton);
}

// Runs statements on the history as another program would.
void runOn(const QString &databaseFile, const QStringList &statements)
{
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        database.setDatabaseName(databaseFile);
        QVERIFY(database.open());
        for (const QString &statement : statements) {
            QSqlQuery query(database);
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

ProgressWindow *progressWindow(Frame &frame)
{
    const QList<ProgressWindow *> windows = frame.findChildren<ProgressWindow *>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

} // namespace

class ProgressOfPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsEveryGuessOfTheHistoryAndFollowsPlay();
    void withoutAHistoryItSaysSo();
};

void ProgressOfPlayTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void ProgressOfPlayTest::showsEveryGuessOfTheHistoryAndFollowsPlay()
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    FrameFixture f(ScriptedRandom::alternatingTwoCards());
    f.start();
    f.frame->keepHistoryIn(History::defaultFolder());
    const QString databaseFile = QDir(History::defaultFolder()).filePath("history.sqlite");
    QVERIFY(QFile::exists(databaseFile));
    QVERIFY(!progressWindow(*f.frame)); // nothing of it is built before it is asked for

    ScriptedAnswers answers;
    click(*f.frame, 1); // target 1: a hit
    click(*f.frame, 1); // target 2
    f.frame->SetCardCount(3);
    click(*f.frame, 2); // target 1, drawn from two cards: in no sitting
    answers.answerMessageBox(MsgBoxResult::No);
    f.frame->mnu_FileNew->trigger(); // its guesses are discarded
    click(*f.frame, 1);
    // A second program's run, played in between: one sitting of 2 guesses
    // and one guess in no sitting, all discarded.
    runOn(databaseFile,
        {"INSERT INTO runs (id, started, pid) VALUES (100, 1, 1)",
            "INSERT INTO documents (id, run, name) VALUES (100, 100, 'Other.zelv')",
            "INSERT INTO guesses (time, cards, guess, target, sitting, run, document, state) "
            "VALUES (1000, 4, 4, 4, 1, 100, 100, 2), (1001, 4, 1, 3, 1, 100, 100, 2), "
            "(1002, 5, 2, 2, NULL, 100, 100, 2)"});

    f.frame->mnu_OptionsProgress->trigger();
    ProgressWindow *window = progressWindow(*f.frame);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto *chart = window->findChild<ProgressChart *>();
    // Everything set beside luck: the guesses in a sitting, from both runs.
    QCOMPARE(chart->series().guesses(), 5);

    // Played while it is open: taken in after the click, without a new reading.
    click(*f.frame, 2); // target 2: a hit
    QTRY_COMPARE(chart->series().guesses(), 6);

    // Asked for again: the same window.
    f.frame->mnu_OptionsProgress->trigger();
    QCOMPARE(f.frame->findChildren<ProgressWindow *>().size(), 1);

    // Its export of every guess matches the history row for row, those in no
    // sitting and the discarded included.
    answers.chooseFile(dataHome.filePath(QStringLiteral("guesses.csv")));
    window->exportGuesses();
    const QStringList rows = historyAsCsvRows(databaseFile);
    QCOMPARE(rows.size(), 8);
    QCOMPARE(csvDataRows(dataHome.filePath(QStringLiteral("guesses.csv"))), rows);
}

void ProgressOfPlayTest::withoutAHistoryItSaysSo()
{
    QTemporaryDir dir;
    FrameFixture f;
    f.start();
    // A file where the folder should be: the history cannot be kept.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.frame->keepHistoryIn(dir.filePath(QStringLiteral("blocked/Zelvano")));
    f.messages.clear();

    f.frame->mnu_OptionsProgress->trigger();
    QVERIFY(!progressWindow(*f.frame));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text.contains(QStringLiteral("history of play is not kept")));
}

QTEST_MAIN(ProgressOfPlayTest)
#include "tst_progressofplay.moc"
