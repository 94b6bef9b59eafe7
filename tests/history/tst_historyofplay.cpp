/*
 * Drives the main window through FrameFixture and checks the history file it keeps, with
 * ScriptedAnswers supplying file choices and message box replies in order and recording every
 * message box that was shown. Each test calls keepHistoryIn after start, and any offer of lost
 * guesses is counted right after that call, so replies are queued before it. Ended runs come from
 * playAndEnd or from a bare History that goes out of scope, while a fixture kept alive stands for
 * a program still running. The rows are read back through a separate Qt SQLite connection.
 */
#include "FileSizeLimit.h"
#include "FrameFixture.h"
#include "ScriptedAnswers.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "history/History.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QAction>
#include <QDir>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

// The main window keeping the history of play: every guess is written as it
// is made, and the unsaved guesses of a run that ended are offered back.
namespace {

// Every fixture draws from the same scripted values, so the targets after each click repeat from
// one fixture to the next, as the comments beside the clicks note.
const QVector<float> Alternating = ScriptedRandom::alternatingTwoCards();

void click(Frame &frame, int card)
{
    QTest::mouseClick(frame.Card(card), Qt::LeftButton);
}

QString panelText(const Frame &frame, QLatin1StringView key)
{
    return frame.StatusBar1->panelText(key);
}

// "guess,target" per record of the document.
QStringList records(const Document &document)
{
    QStringList lines;
    // Guesses and Targets are read as parallel lists, one line per index.
    for (qsizetype i = 0; i < document.guessRecord().Guesses.size(); ++i)
        lines << QStringLiteral("%1,%2")
                     .arg(document.guessRecord().Guesses.at(i))
                     .arg(document.guessRecord().Targets.at(i));
    return lines;
}

// The rows of the history as "guess,target,cards,in a sitting,state".
QStringList rowsIn(const QString &folder)
{
    QStringList rows;
    {
        // The inner block destroys the QSqlDatabase object before removeDatabase, as Qt expects of
        // a connection being removed.
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(QDir(folder).filePath(QStringLiteral("history.sqlite")));
        if (database.open()) {
            // sitting IS NOT NULL turns the sitting column into 1 or 0, so a row shows only
            // whether its guess was in a sitting.
            QSqlQuery query(QStringLiteral("SELECT guess, target, cards, sitting IS NOT NULL, "
                                           "state FROM guesses ORDER BY id"),
                database);
            while (query.next())
                rows << QStringLiteral("%1,%2,%3,%4,%5")
                            .arg(query.value(0).toInt())
                            .arg(query.value(1).toInt())
                            .arg(query.value(2).toInt())
                            .arg(query.value(3).toInt())
                            .arg(query.value(4).toInt());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

// A run that plays the given cards in a document (the file, or a new
// untitled one) and then ends without a word, as a killed program does.
void playAndEnd(const QString &folder, const QString &file, const QVector<int> &cards)
{
    // The fixture is destroyed when the function returns, with nothing saved or discarded, and
    // that destruction is the end of the run.
    FrameFixture f(Alternating);
    f.start(file);
    f.frame->keepHistoryIn(folder);
    for (int card : cards)
        click(*f.frame, card);
}

} // namespace

class HistoryOfPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyGuessIsWrittenAndMarkedBySavesAndDiscards();
    void restore_data();
    void restore();
    void laterOffersAgainAndDiscardAsksOnce();
    void aRunningProgramsGuessesAreNotOffered();
    void theOfferNamesTheCountTheTimeAndTheDocument();
    void aHistoryThatCannotBeKeptLeavesPlayGoingOn_data();
    void aHistoryThatCannotBeKeptLeavesPlayGoingOn();
    void aDamagedHistoryIsMovedAsideAndPlayGoesOn();
};

void HistoryOfPlayTest::initTestCase()
{
    // A fixed UK English locale makes the date in the offer text match the expected wording.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void HistoryOfPlayTest::everyGuessIsWrittenAndMarkedBySavesAndDiscards()
{
    QTemporaryDir dir;
    FrameFixture f(Alternating);
    f.start();
    f.frame->keepHistoryIn(dir.path());
    ScriptedAnswers answers;
    click(*f.frame, 1); // target 1
    click(*f.frame, 1); // target 2
    answers.chooseFile(dir.filePath(QStringLiteral("week.zelv")));
    f.frame->mnu_FileSaveAs->trigger();
    f.frame->SetCardCount(3);
    click(*f.frame, 2); // target 1, drawn from two cards: in no sitting
    answers.answerMessageBox(MsgBoxResult::No);
    f.frame->mnu_FileNew->trigger();
    click(*f.frame, 1);
    // Traced: the first two guesses, with 2 cards, were saved by Save As (state 1); the third,
    // played after SetCardCount(3) with 3 cards and in no sitting, was discarded (2) when File New
    // was answered No; the last is in the new document and unsaved (0).
    QCOMPARE(rowsIn(dir.path()), QStringList({"1,1,2,1,1", "1,2,2,1,1", "2,1,3,0,2", "1,3,3,1,0"}));
    QCOMPARE(answers.messageBoxes().size(), 1); // the save question only
}

void HistoryOfPlayTest::restore_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ontoTheFile");

    // ontoTheFile says whether the lost guesses should land on the saved file or on a new untitled
    // document.
    QTest::newRow("onto the unchanged file") << "unchanged" << true;
    QTest::newRow("the file changed since") << "changed" << false;
    QTest::newRow("the file is gone") << "missing" << false;
    QTest::newRow("a document never saved") << "" << false;
}

void HistoryOfPlayTest::restore()
{
    QFETCH(QString, file);
    QFETCH(bool, ontoTheFile);

    QTemporaryDir dir;
    const QString path = file.isEmpty() ? QString() : dir.filePath(QStringLiteral("week.zelv"));
    if (!path.isEmpty())
        QVERIFY(TestFiles::write(path, "2,2\r\n1,2\r\n"));
    // The three clicks leave the guesses 1,1 then 1,2 then 2,1 unsaved, which is the lost list
    // checked below.
    playAndEnd(dir.path(), path, {1, 1, 2});
    if (file == QLatin1String("changed"))
        QVERIFY(TestFiles::write(path, "2,2\r\n1,2\r\n1,1\r\n"));
    if (file == QLatin1String("missing"))
        QVERIFY(QFile::remove(path));
    const QByteArray fileBefore = path.isEmpty() ? QByteArray() : TestFiles::read(path);

    FrameFixture f(Alternating);
    f.start();
    ScriptedAnswers answers;
    // The offer appears during keepHistoryIn, so the Restore reply must be queued first.
    answers.answerMessageBox(MsgBoxResult::Restore);
    f.frame->keepHistoryIn(dir.path());
    Document &document = *f.frame->Document();
    // Restored guesses are not yet saved, so the document is modified in every case.
    QVERIFY(document.IsModified());
    const QStringList lost = {"1,1", "1,2", "2,1"};
    if (ontoTheFile) {
        QCOMPARE(answers.messageBoxes().size(), 1);
        QCOMPARE(document.Filename(), path);
        QCOMPARE(records(document), QStringList({"2,2", "1,2"}) + lost);
        // Tries 5 is the file's 2 records plus the 3 restored; Hits 2 counts the records whose
        // guess equals the target, 2,2 and 1,1.
        QCOMPARE(panelText(*f.frame, StatusBarPanel::Tries), QStringLiteral("5"));
        QCOMPARE(panelText(*f.frame, StatusBarPanel::Hits), QStringLiteral("2"));
        // Saved as an uninterrupted save would have written it.
        f.frame->mnu_FileSave->trigger();
        // Saving writes the file's records followed by the restored ones in order.
        QCOMPARE(TestFiles::read(path), QByteArray("2,2\r\n1,2\r\n1,1\r\n1,2\r\n2,1\r\n"));
    } else {
        // Otherwise the guesses go to a new untitled document, and a second box explains why,
        // naming the file or saying it was never saved.
        QCOMPARE(answers.messageBoxes().size(), 2); // the offer, then why
        const QString why = answers.messageBoxes().at(1).text;
        QVERIFY2(why.contains(file.isEmpty() ? QStringLiteral("never saved")
                                             : QDir::toNativeSeparators(path)),
            qPrintable(why));
        QVERIFY(document.Filename().startsWith(QLatin1String("My Statistics")));
        QCOMPARE(records(document), lost);
        QCOMPARE(panelText(*f.frame, StatusBarPanel::Tries), QStringLiteral("3"));
        if (!path.isEmpty())
            QCOMPARE(TestFiles::read(path), fileBefore); // never merged into
    }
    QCOMPARE(f.frame->windowTitle(),
        QFileInfo(document.Filename()).fileName() + QStringLiteral(" - Zelvano"));

    // Restored and not saved yet: this run holds them now, and still offers
    // them once it has ended.
    FrameFixture g(Alternating);
    g.start();
    ScriptedAnswers second;
    // f is still alive and holds the restored guesses, so this run finds nothing to offer.
    g.frame->keepHistoryIn(dir.path());
    QCOMPARE(second.messageBoxes().size(), 0);
}

void HistoryOfPlayTest::laterOffersAgainAndDiscardAsksOnce()
{
    QTemporaryDir dir;
    playAndEnd(dir.path(), QString(), {1, 2});
    // Each call starts a new run with the given replies queued and returns the text of every box
    // it showed; the run ends when the lambda returns.
    const auto startAnswering = [&](QVector<MsgBoxResult> replies) {
        FrameFixture f(Alternating);
        f.start();
        ScriptedAnswers answers;
        for (MsgBoxResult reply : replies)
            answers.answerMessageBox(reply);
        f.frame->keepHistoryIn(dir.path());
        QStringList asked;
        for (const MessageBoxRequest &request : answers.messageBoxes())
            asked << request.text;
        return asked;
    };
    // Later leaves the guesses unmarked, so the next run is offered them again.
    QCOMPARE(startAnswering({MsgBoxResult::Later}).size(), 1);
    // Discard, then No to "are you sure": nothing is marked.
    QCOMPARE(startAnswering({MsgBoxResult::Discard, MsgBoxResult::No}).size(), 2);
    // The second box is the confirmation, and it names how many guesses would be discarded.
    const QStringList discarded = startAnswering({MsgBoxResult::Discard, MsgBoxResult::Yes});
    QCOMPARE(discarded.size(), 2);
    QVERIFY(discarded.at(1).contains(QLatin1String("2 unsaved guesses")));
    // After the confirmed discard nothing is offered any more.
    QCOMPARE(startAnswering({}).size(), 0);
    // Marked, never deleted.
    QCOMPARE(rowsIn(dir.path()), QStringList({"1,1,2,1,2", "2,2,2,1,2"}));
}

void HistoryOfPlayTest::aRunningProgramsGuessesAreNotOffered()
{
    QTemporaryDir dir;
    FrameFixture running(Alternating);
    running.start();
    running.frame->keepHistoryIn(dir.path());
    click(*running.frame, 1);

    FrameFixture second(Alternating);
    second.start();
    ScriptedAnswers answers;
    // running is still alive, so its unsaved guess is not offered to this second run.
    second.frame->keepHistoryIn(dir.path());
    click(*second.frame, 2);
    QCOMPARE(answers.messageBoxes().size(), 0);
    // Both runs write to the same file, and each shows target 1 for its first click because each
    // fixture's targets start the same way.
    QCOMPARE(rowsIn(dir.path()), QStringList({"1,1,2,1,0", "2,1,2,1,0"}));
}

void HistoryOfPlayTest::theOfferNamesTheCountTheTimeAndTheDocument()
{
    // With TZ set to UTC and tzset called, the local time shown in the offer equals the UTC time
    // written below.
    qputenv("TZ", "UTC");
    tzset();
    QTemporaryDir dir;
    {
        History ended(dir.path());
        ended.open();
        const qint64 document = ended.addDocument(QStringLiteral("My Statistics1"), std::nullopt);
        const qint64 closed
            = QDateTime(QDate(2026, 12, 12), QTime(14, 3, 30), Qt::UTC).toMSecsSinceEpoch();
        // Writes 37 guesses one second apart with the last exactly at closed; the offer gives that
        // last time to the minute and the count of 37.
        for (int i = 36; i >= 0; --i)
            ended.addGuess(closed - i * 1000, Guess {1, 2, 2, 1}, document);
    }
    FrameFixture f(Alternating);
    f.start();
    ScriptedAnswers answers;
    f.frame->keepHistoryIn(dir.path());
    QCOMPARE(answers.messageBoxes().size(), 1);
    QCOMPARE(answers.messageBoxes().at(0).buttons, MsgBoxButtons::RestoreLaterDiscard);
    QCOMPARE(answers.messageBoxes().at(0).text,
        QStringLiteral("Zelvano closed on 12 December 2026 at 14:03 before 37 guesses were "
                       "saved (My Statistics1)."));
}

void HistoryOfPlayTest::aHistoryThatCannotBeKeptLeavesPlayGoingOn_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("no folder for it") << false;
    QTest::newRow("the disk fills up during play") << true;
}

void HistoryOfPlayTest::aHistoryThatCannotBeKeptLeavesPlayGoingOn()
{
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("file")), "x"));
    // For the full disk the folder is usable; otherwise it would lie inside a plain file and can
    // never be made.
    const QString folder = fullDisk ? dir.path() : dir.filePath(QStringLiteral("file/data"));

    FrameFixture f(Alternating);
    f.start();
    ScriptedAnswers answers;
    f.frame->keepHistoryIn(folder);
    // The limit is set only after keepHistoryIn, so the history opens and the failure comes during
    // play.
    std::unique_ptr<FileSizeLimit> limit;
    if (fullDisk)
        limit = std::make_unique<FileSizeLimit>(64 * 1024);
    for (int i = 0; i < 40; ++i)
        click(*f.frame, 1);
    // Lifting the limit before the checks leaves them free to read and compare.
    limit.reset();
    QCOMPARE(panelText(*f.frame, StatusBarPanel::Tries), QStringLiteral("40"));
    // Only one box appears for however many writes failed, and play still counted all 40 tries.
    QCOMPARE(answers.messageBoxes().size(), 1);
    const QString message = answers.messageBoxes().at(0).text;
    QVERIFY2(message.contains(
                 QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("history.sqlite")))),
        qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("Your guesses are kept only when you save.")),
        qPrintable(message));
}

void HistoryOfPlayTest::aDamagedHistoryIsMovedAsideAndPlayGoesOn()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("history.sqlite"));
    const QByteArray damaged = QByteArray("SQLite format 3\0", 16) + QByteArray(4080, 'x');
    QVERIFY(TestFiles::write(fileName, damaged));

    FrameFixture f(Alternating);
    f.start();
    ScriptedAnswers answers;
    f.frame->keepHistoryIn(dir.path());
    click(*f.frame, 1);
    // The one box is the notice that the damaged file was moved aside, naming where it went.
    QCOMPARE(answers.messageBoxes().size(), 1);
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("history-*.sqlite")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(TestFiles::read(dir.filePath(aside.at(0))), damaged);
    QVERIFY2(answers.messageBoxes().at(0).text.contains(
                 QDir::toNativeSeparators(dir.filePath(aside.at(0)))),
        qPrintable(answers.messageBoxes().at(0).text));
    // The new file at the old name holds only the click made after the move, unsaved.
    QCOMPARE(rowsIn(dir.path()), QStringList({"1,1,2,1,0"}));
}

QTEST_MAIN(HistoryOfPlayTest)
#include "tst_historyofplay.moc"
