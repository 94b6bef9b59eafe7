#include "Desktop.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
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

// Every guess of the history of play, as the CSV export writes it.
QStringList historyRows(const QString &dataFolder)
{
    QStringList rows;
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(
            QDir(dataFolder).filePath(QStringLiteral("Zelvano/history.sqlite")));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT time, cards, guess, target, d.name FROM "
                                           "guesses JOIN documents d ON d.id = guesses.document "
                                           "ORDER BY guesses.id"),
                database);
            while (query.next())
                rows << QStringLiteral("%1,%2,%3,%4,%5")
                            .arg(
                                QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC)
                                    .toString(Qt::ISODateWithMs))
                            .arg(query.value(1).toInt())
                            .arg(query.value(2).toInt())
                            .arg(query.value(3).toInt())
                            .arg(query.value(4).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

QStringList csvRows(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList rows = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    rows.removeFirst(); // the header
    rows.removeAll(QString());
    return rows;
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
    const QStringList history = historyRows(data.path());
    QCOMPARE(history.size(), 5);
    QCOMPARE(csvRows(csv), history);

    const QString png = out.filePath(QStringLiteral("chart.png"));
    exportThrough(progress, QStringLiteral("c"), program, QStringLiteral("Export Chart"), png);
    QTRY_VERIFY_WITH_TIMEOUT(!QImage(png).isNull(), 5000);
}

QTEST_MAIN(ProgressOnScreenTest)
#include "tst_progressonscreen.moc"
