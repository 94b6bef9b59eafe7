/*
 * Exercises History directly on temporary folders, reading its SQLite file back through a separate
 * Qt connection to check what was written. Each test builds a History on a folder, calls open
 * before anything else, then adds documents and adds guesses against the id that addDocument
 * returned. A History that goes out of scope stands for a run that ended, and one kept in scope
 * stands for a run still going while another History on the same folder calls findLost. The
 * failure cases expect open or addGuess to throw HistoryFailure of kind CannotWrite.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include "history/History.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The history of play on its own: what it keeps, how runs that ended are
// told from runs that live, and what it does with a file it cannot use.
namespace {

// The third field is always 3 here, and sitting defaults to 1, so a guess counts as in a sitting
// unless a test says otherwise.
Guess guess(quint8 card, quint8 target, qint32 sitting = 1)
{
    return Guess {card, target, 3, sitting};
}

// Rows as "guess,target,state" in the order they were written, read
// straight from the file.
QStringList rowsIn(const QString &fileName)
{
    QStringList rows;
    {
        // The connection lives in an inner block so the QSqlDatabase object is gone before
        // removeDatabase, which Qt expects of a connection that is removed; the name "check" keeps
        // it apart from the default connection.
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(fileName);
        // If the file cannot be opened the list stays empty, so the caller's comparison fails
        // instead of the helper crashing.
        if (database.open()) {
            QSqlQuery query(
                QStringLiteral("SELECT guess, target, state FROM guesses ORDER BY id"), database);
            while (query.next())
                rows << QStringLiteral("%1,%2,%3")
                            .arg(query.value(0).toInt())
                            .arg(query.value(1).toInt())
                            .arg(query.value(2).toInt());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

} // namespace

class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void everyGuessIsOneRowAndIsOnlyMarked();
    void onlyRunsThatEndedHaveLostGuesses();
    void lostGuessesAreOfferedByOneProgramAtATime();
    void movedGuessesBelongToTheNewDocument();
    void anUnreadableHistoryIsMovedAside_data();
    void anUnreadableHistoryIsMovedAside();
    void aHistoryThatCannotBeWrittenFails();
};

void HistoryTest::everyGuessIsOneRowAndIsOnlyMarked()
{
    QTemporaryDir dir;
    History history(dir.path());
    history.open();
    const qint64 saved = history.addDocument(QStringLiteral("/a/week.zelv"), std::nullopt);
    const qint64 given = history.addDocument(QStringLiteral("My Statistics2"), std::nullopt);
    history.addGuess(1, guess(1, 2), saved);
    history.addGuess(2, guess(2, 2), given);
    history.addGuess(3, guess(3, 3), saved);
    history.markSaved(saved);
    history.markDiscarded(given);
    history.addGuess(4, guess(1, 1), saved); // after the save: unsaved again
    // The state column reads 0 unsaved, 1 saved, 2 discarded: guesses 1 and 3 were in the saved
    // document before markSaved and guess 2 in the discarded one, while guess 4 came after the
    // save and stays 0, so marking touches only rows already written.
    QCOMPARE(rowsIn(history.fileName()), QStringList({"1,2,1", "2,2,2", "3,3,1", "1,1,0"}));
    QCOMPARE(QFileInfo(history.fileName()).path(), dir.path());
}

void HistoryTest::onlyRunsThatEndedHaveLostGuesses()
{
    QTemporaryDir dir;
    const FileIdentity file {7, 8, 9, 10};
    {
        // Once this block closes its run has ended: week and untitled keep unsaved guesses, while
        // every guess of saved was marked and so none of them is lost.
        History ended(dir.path());
        ended.open();
        const qint64 week = ended.addDocument(QStringLiteral("/a/week.zelv"), file);
        const qint64 untitled = ended.addDocument(QStringLiteral("My Statistics1"), std::nullopt);
        ended.addGuess(1000, guess(1, 2), week);
        ended.addGuess(2000, guess(2, 2), untitled);
        ended.addGuess(3000, guess(3, 1), week);
        const qint64 saved = ended.addDocument(QStringLiteral("/a/saved.zelv"), std::nullopt);
        ended.addGuess(4000, guess(3, 1), saved);
        ended.markSaved(saved);
    }
    // alive stays in scope to the end, so its guess belongs to a live run and must not be
    // reported, even though its document has the same name as the ended run's untitled one.
    History alive(dir.path());
    alive.open();
    alive.addGuess(
        5000, guess(1, 1), alive.addDocument(QStringLiteral("My Statistics1"), std::nullopt));

    History starting(dir.path());
    starting.open();
    // Expected are two entries, one per ended document with unsaved guesses: week, with guesses 1
    // and 3 against targets 2 and 1 and lastGuessTime 3000 from its later guess, then the untitled
    // one with guess 2 and no file identity.
    const QVector<LostGuesses> lost = starting.findLost();
    QCOMPARE(lost.size(), 2);
    QCOMPARE(lost.at(0).documentName, QStringLiteral("/a/week.zelv"));
    QVERIFY(lost.at(0).file == file);
    QCOMPARE(lost.at(0).guesses, QVector<quint8>({1, 3}));
    QCOMPARE(lost.at(0).targets, QVector<quint8>({2, 1}));
    QCOMPARE(lost.at(0).lastGuessTime, 3000);
    QCOMPARE(lost.at(1).documentName, QStringLiteral("My Statistics1"));
    QVERIFY(!lost.at(1).file);
    QCOMPARE(lost.at(1).guesses, QVector<quint8>({2}));
}

void HistoryTest::lostGuessesAreOfferedByOneProgramAtATime()
{
    QTemporaryDir dir;
    {
        History ended(dir.path());
        ended.open();
        ended.addGuess(
            1, guess(1, 2), ended.addDocument(QStringLiteral("My Statistics1"), std::nullopt));
    }
    History first(dir.path());
    first.open();
    History second(dir.path());
    second.open();
    // Calling findLost claims the lost guesses for first, so second is offered none while first
    // holds them.
    QCOMPARE(first.findLost().size(), 1);
    QCOMPARE(second.findLost().size(), 0); // the first is deciding about them
    first.releaseLost(); // Later
    QCOMPARE(second.findLost().size(), 1);
}

void HistoryTest::movedGuessesBelongToTheNewDocument()
{
    QTemporaryDir dir;
    {
        History ended(dir.path());
        ended.open();
        const qint64 document = ended.addDocument(QStringLiteral("My Statistics1"), std::nullopt);
        ended.addGuess(1, guess(1, 2), document);
        ended.addGuess(2, guess(2, 2), document);
    }
    {
        History restoring(dir.path());
        restoring.open();
        const QVector<LostGuesses> lost = restoring.findLost();
        QCOMPARE(lost.size(), 1);
        // restored is a document of the live restoring run; after moveLost the rows belong to it,
        // so this same run finds nothing lost.
        const qint64 restored
            = restoring.addDocument(QStringLiteral("My Statistics1"), std::nullopt);
        restoring.moveLost(lost.at(0), restored);
        QCOMPARE(restoring.findLost().size(), 0);
        // This run ends too before they are saved: they are lost once more.
    }
    History next(dir.path());
    next.open();
    // restoring ended without saving, so both moved guesses are lost again under their new
    // document.
    QCOMPARE(next.findLost().size(), 1);
    QCOMPARE(next.findLost().at(0).guesses.size(), 2);
}

void HistoryTest::anUnreadableHistoryIsMovedAside_data()
{
    QTest::addColumn<QString>("content");
    // Three unusable files, all of which open must move aside and replace rather than throw.
    QTest::newRow("not a database") << "damaged";
    QTest::newRow("another program's database") << "stranger";
    QTest::newRow("another version") << "version";
}

void HistoryTest::anUnreadableHistoryIsMovedAside()
{
    QFETCH(QString, content);
    QTemporaryDir dir;
    const QString fileName = QDir(dir.path()).filePath(QStringLiteral("history.sqlite"));
    if (content == QLatin1String("damaged")) {
        // A 4096-byte file: the 16-byte SQLite header followed by 4080 bytes of 'x', so it looks
        // like a database but cannot be read as one.
        QVERIFY(TestFiles::write(
            fileName, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, 'x')));
    } else {
        // Otherwise a valid SQLite database holding only an unrelated notes table.
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        database.setDatabaseName(fileName);
        QVERIFY(database.open());
        QSqlQuery(QStringLiteral("CREATE TABLE notes (text)"), database);
        if (content == QLatin1String("version")) {
            // The version case also sets an application id and user_version 2, so it differs from
            // the stranger case only in these header fields.
            QSqlQuery(QStringLiteral("PRAGMA application_id = 1514490966"), database);
            QSqlQuery(QStringLiteral("PRAGMA user_version = 2"), database);
        }
        database.close();
        // Dropping the last handle before removeDatabase keeps Qt from warning about a connection
        // still in use.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
    }
    // Read before open so the moved file can be compared byte for byte with what was there.
    const QByteArray before = TestFiles::read(fileName);

    History history(dir.path());
    history.open();
    QVERIFY(!history.movedAsideTo().isEmpty());
    QVERIFY(!history.movedAsideBecause().isEmpty());
    QVERIFY(QFileInfo(history.movedAsideTo()).fileName().startsWith(QLatin1String("history-")));
    QCOMPARE(TestFiles::read(history.movedAsideTo()), before);
    // A new file is made at the old name, so it holds only this one unsaved row.
    history.addGuess(
        1, guess(1, 1), history.addDocument(QStringLiteral("My Statistics1"), std::nullopt));
    QCOMPARE(rowsIn(fileName), QStringList({"1,1,0"}));
}

void HistoryTest::aHistoryThatCannotBeWrittenFails()
{
    QTemporaryDir dir;
    // A folder inside a file cannot be made, whatever the rights.
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("file")), "x"));
    // The folder would have to be made inside the plain file written just above, so open must
    // throw.
    History noFolder(dir.filePath(QStringLiteral("file/history")));
    try {
        noFolder.open();
        QFAIL("opened a history in a folder that cannot exist");
    } catch (const HistoryFailure &failure) {
        QCOMPARE(failure.kind, HistoryFailure::Kind::CannotWrite);
    }

    History full(dir.path());
    full.open();
    const qint64 document = full.addDocument(QStringLiteral("My Statistics1"), std::nullopt);
    // While this object lives, the history file is expected to stop growing at 64 KiB, so some
    // addGuess out of the 1000 must throw CannotWrite with a reason.
    FileSizeLimit limit(64 * 1024);
    try {
        for (int i = 0; i < 1000; ++i)
            full.addGuess(i, guess(1, 2), document);
        QFAIL("wrote past the end of a full disk");
    } catch (const HistoryFailure &failure) {
        QCOMPARE(failure.kind, HistoryFailure::Kind::CannotWrite);
        QVERIFY(!failure.reason.isEmpty());
    }
}

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"
