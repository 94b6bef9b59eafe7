#include "Desktop.h"
#include "HistoryRows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The progress window of the real program on the desktop, reached and used
// by the keyboard as a user would.
namespace {

// Plays one guess by its digit key, then waits out the reveal.
void guessByKey(const QString &card)
{
    Desktop::key(card);
    QTest::qWait(900);
}

// Exports through the window's button (its access key) and the file dialog.
void exportThrough(qulonglong window, const QString &accessKey, RunningProgram &program,
    const QString &dialogTitle, const QString &fileName)
{
    Desktop::focus(window);
    QTest::qWait(300);
    Desktop::key(QStringLiteral("alt+") + accessKey);
    const qulonglong dialog = Desktop::findWindow(program.pid(), dialogTitle);
    QVERIFY(dialog);
    QTest::qWait(300);
    Desktop::typeText(fileName);
    Desktop::key(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fileName), 5000);
}

} // namespace

class ProgressOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void openPlayAndExport();
};

void ProgressOnScreenTest::openPlayAndExport()
{
    QTemporaryDir data;
    QTemporaryDir out;
    RunningProgram program({}, data.path());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    for (const char *card : {"1", "2", "1"})
        guessByKey(QLatin1String(card));

    Desktop::key(QStringLiteral("alt+o"));
    QTest::qWait(300);
    Desktop::key(QStringLiteral("r"));
    const qulonglong progress = Desktop::findWindow(program.pid(), QStringLiteral("Progress"));
    QVERIFY(progress);
    QTest::qWait(300);

    // Play goes on with the window open beside it.
    Desktop::focus(window);
    QTest::qWait(300);
    for (const char *card : {"2", "2"})
        guessByKey(QLatin1String(card));
    // Asked for again, the same window comes forward.
    Desktop::key(QStringLiteral("alt+o"));
    QTest::qWait(300);
    Desktop::key(QStringLiteral("r"));
    QTest::qWait(500);
    QCOMPARE(Desktop::findWindow(program.pid(), QStringLiteral("Progress")), progress);

    const QString csv = out.filePath(QStringLiteral("guesses.csv"));
    exportThrough(progress, QStringLiteral("g"), program, QStringLiteral("Export Guesses"), csv);
    const QStringList history
        = historyAsCsvRows(QDir(data.path()).filePath(QStringLiteral("Zelvano/history.sqlite")));
    QCOMPARE(history.size(), 5);
    QCOMPARE(csvDataRows(csv), history);

    const QString png = out.filePath(QStringLiteral("chart.png"));
    exportThrough(progress, QStringLiteral("c"), program, QStringLiteral("Export Chart"), png);
    QTRY_VERIFY_WITH_TIMEOUT(!QImage(png).isNull(), 5000);
}

QTEST_MAIN(ProgressOnScreenTest)
#include "tst_progressonscreen.moc"
