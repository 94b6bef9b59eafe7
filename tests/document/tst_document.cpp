/*
 * Tests Document, which keeps a record of guess and target pairs, a hit count and a modified flag,
 * and raises Change with the new counts. The helper records flattens guessRecord's two lists into
 * pairs, and add calls Add for each pair in turn. The tests check which calls raise exactly one
 * Change, which change nothing, how paste follows the clipboard, and how both Add and file reading
 * stop at 32766 records. When reading or adding fails, the document must stay as it was and an
 * Error must be thrown with a message naming the file.
 */
#include "document/Document.h"

#include "DocumentChanges.h"
#include "TestFiles.h"
#include "platform/Error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Records = QList<Counts>; // (guess, target) pairs

namespace {

// Pairs the i-th guess with the i-th target, so the result reads in the order the records were
// added.
Records records(const Document &document)
{
    const GuessRecord &record = document.guessRecord();
    Records result;
    for (qsizetype i = 0; i < record.Guesses.size(); ++i)
        result.append({record.Guesses.at(i), record.Targets.at(i)});
    return result;
}

// A document whose record holds the given pairs, as the user added them.
void add(Document &document, const Records &pairs)
{
    for (const Counts &pair : pairs)
        document.Add(quint8(pair.first), quint8(pair.second));
}

} // namespace

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentIsEmptyAndClean()
    {
        const Document document;
        QCOMPARE(document.CorrectGuesses(), qint16(0));
        QVERIFY(!document.IsModified());
        QCOMPARE(document.Text(), QString());
        QCOMPARE(document.Filename(), QString());
        QVERIFY(records(document).isEmpty());
    }

    void everyAddRaisesOneChangeWithTheNewCounts_data()
    {
        QTest::addColumn<Records>("added");
        QTest::addColumn<QList<Counts>>("changes");

        // Each Change is read as (hits, tries) after that Add. For example, a hit then a miss
        // gives (1,1) and then (1,2).
        QTest::newRow("a hit") << Records {{3, 3}} << QList<Counts> {{1, 1}};
        QTest::newRow("a hit, then a miss")
            << Records {{3, 3}, {2, 5}} << QList<Counts> {{1, 1}, {1, 2}};
        QTest::newRow("a miss, then a hit")
            << Records {{1, 2}, {2, 2}} << QList<Counts> {{0, 1}, {1, 2}};
        // A hit is only guess equal to target, so 0 on 0 counts.
        QTest::newRow("zero on zero is a hit") << Records {{0, 0}} << QList<Counts> {{1, 1}};
        // Values are not checked against any number of cards: (0,200) is a miss and (255,255) a
        // hit.
        QTest::newRow("not checked against the cards")
            << Records {{0, 200}, {255, 255}} << QList<Counts> {{0, 1}, {1, 2}};
    }

    void everyAddRaisesOneChangeWithTheNewCounts()
    {
        QFETCH(Records, added);
        QFETCH(QList<Counts>, changes);
        Document document;
        QSignalSpy spy(&document, &Document::Change);

        add(document, added);

        QCOMPARE(::changes(spy), changes);
        QCOMPARE(records(document), added);
        QVERIFY(document.IsModified());
        QCOMPARE(int(document.CorrectGuesses()), changes.constLast().first);
    }

    void changeHandlerSeesTheDocumentAlreadyUpdated()
    {
        Document document;
        struct Seen
        {
            bool modified;
            qsizetype guesses;
            qsizetype targets;
            qint16 hits;
        };
        QList<Seen> seen;
        connect(&document, &Document::Change, this, [&] {
            seen.append({document.IsModified(), document.guessRecord().Guesses.size(),
                document.guessRecord().Targets.size(), document.CorrectGuesses()});
        });

        document.Add(4, 4);
        QCOMPARE(seen.size(), 1); // before Add returned, without an event loop
        // SetIsModified raises its own Change, which the handler sees with the flag already
        // cleared.
        document.SetIsModified(false);

        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(0).modified);
        QCOMPARE(seen.at(0).guesses, 1);
        QCOMPARE(seen.at(0).targets, 1);
        QCOMPARE(seen.at(0).hits, qint16(1));
        QVERIFY(!seen.at(1).modified);
    }

    void setIsModifiedAlwaysRaisesChange_data()
    {
        QTest::addColumn<bool>("modifiedBefore");
        QTest::addColumn<bool>("newValue");

        QTest::newRow("modified to clean") << true << false;
        QTest::newRow("modified to modified") << true << true;
        QTest::newRow("clean to clean") << false << false;
        QTest::newRow("clean to modified") << false << true;
    }

    void setIsModifiedAlwaysRaisesChange()
    {
        QFETCH(bool, modifiedBefore);
        QFETCH(bool, newValue);
        Document document;
        add(document, {{1, 1}, {1, 2}, {3, 2}});
        document.SetIsModified(modifiedBefore);
        QSignalSpy spy(&document, &Document::Change);

        document.SetIsModified(newValue);

        // The counts are the same in every row: (1,1) is a hit and (1,2) and (3,2) are misses, so
        // 1 hit in 3 tries. A Change is raised even when the flag does not change.
        QCOMPARE(changes(spy), (QList<Counts> {{1, 3}}));
        QCOMPARE(document.IsModified(), newValue);
        QCOMPARE(records(document).size(), 3);
    }

    void clearEmptiesTheRecordAndMarksItModified_data()
    {
        QTest::addColumn<Records>("before");

        QTest::newRow("with records") << Records {{2, 2}, {1, 3}};
        QTest::newRow("empty") << Records {};
    }

    void clearEmptiesTheRecordAndMarksItModified()
    {
        QFETCH(Records, before);
        Document document;
        add(document, before);
        document.SetIsModified(false);
        QSignalSpy spy(&document, &Document::Change);

        // Clear raises one Change of (0,0) and marks the document modified, even when the record
        // was already empty.
        document.Clear(7);

        QCOMPARE(changes(spy), (QList<Counts> {{0, 0}}));
        QVERIFY(records(document).isEmpty());
        QVERIFY(document.IsModified());
        QCOMPARE(document.CorrectGuesses(), qint16(0));
        document.Add(5, 5); // the record grows again from nothing
        // After Clear the counts start again, so a hit gives (1,1) and not a sum with the old
        // counts.
        QCOMPARE(changes(spy).constLast(), Counts(1, 1));
    }

    void textIsEmptyAndSettingItOnlyMarksModified()
    {
        Document document;
        add(document, {{2, 2}});
        document.SetIsModified(false);
        QSignalSpy spy(&document, &Document::Change);

        // SetText keeps no text. It only sets the modified flag and raises Change with unchanged
        // counts.
        document.SetText(QStringLiteral("anything"));

        QCOMPARE(changes(spy), (QList<Counts> {{1, 1}}));
        QVERIFY(document.IsModified());
        QCOMPARE(document.Text(), QString());
        QCOMPARE(records(document), (Records {{2, 2}}));
    }

    void preGuessRatioHasNoEffect_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<qint16>("aheadFactor");

        QTest::newRow("clean, 0") << false << qint16(0);
        QTest::newRow("modified, 3") << true << qint16(3);
        QTest::newRow("clean, negative") << false << qint16(-32768);
        QTest::newRow("modified, largest") << true << qint16(32767);
    }

    void preGuessRatioHasNoEffect()
    {
        QFETCH(bool, modified);
        QFETCH(qint16, aheadFactor);
        Document document;
        add(document, {{1, 1}, {2, 3}});
        document.SetIsModified(modified);
        QSignalSpy spy(&document, &Document::Change);

        // For any qint16, including both extremes, nothing changes and no Change is raised.
        document.PreGuessRatio(aheadFactor);

        QCOMPARE(spy.count(), 0);
        QCOMPARE(document.IsModified(), modified);
        QCOMPARE(records(document), (Records {{1, 1}, {2, 3}}));
    }

    void okToPasteTellsWhetherTheClipboardHoldsText()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        const Document document;

        clipboard->setText(QStringLiteral("3,3"));
        QVERIFY(document.OkToPaste());
        clipboard->clear();
        QVERIFY(!document.OkToPaste());
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::green);
        clipboard->setImage(picture);
        // An image alone on the clipboard is not text, so pasting is refused.
        QVERIFY(!document.OkToPaste());
        clipboard->setText(QString());
        QVERIFY(document.OkToPaste()); // empty text is still text
    }

    void readAndAddedEqualRecordsBothCountAsHits()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("stats.zelv");
        // Equal pairs count as hits even when they are out of byte range: 3,3, 300,300 and -1,-1
        // give 3 hits and 4,3 is a miss. The added 3,3 then makes 4.
        QVERIFY(TestFiles::write(path, "3,3\r\n300,300\r\n-1,-1\r\n4,3\r\n"));
        Document document;
        QVERIFY(document.OnOpenDocument(path));

        document.Add(3, 3);

        QCOMPARE(document.CorrectGuesses(), qint16(4));
    }

    void addRefusesTheRecordBeyondTheLast()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("full.zelv");
        // 32765 misses plus one Add reach 32766 records, the most a document holds, and the Change
        // reads (1, 32766).
        QVERIFY(TestFiles::write(path, TestFiles::misses(32765)));
        Document document;
        QVERIFY(document.OnOpenDocument(path));
        QSignalSpy spy(&document, &Document::Change);

        document.Add(2, 2); // the last record that fits
        QCOMPARE(changes(spy), (QList<Counts> {{1, 32766}}));
        document.SetIsModified(false);
        spy.clear();

        QString message;
        try {
            // A full record must throw Error and leave everything as it was: no Change, both lists
            // at 32766 and the flag still clear.
            document.Add(3, 3);
            QFAIL("a full record took one more");
        } catch (const Error &error) {
            message = error.message();
        }

        QCOMPARE(spy.count(), 0);
        QCOMPARE(document.guessRecord().Guesses.size(), 32766);
        QCOMPARE(document.guessRecord().Targets.size(), 32766);
        QVERIFY(!document.IsModified());
        QVERIFY2(message.contains("full") && message.contains(path) && message.contains("Save")
                && message.contains("new document"),
            qPrintable(message));
    }

    void readBeyondTheLastRecordFailsWithNothingAppended_data()
    {
        QTest::addColumn<int>("alreadyAdded");
        QTest::addColumn<int>("inFile");
        QTest::addColumn<bool>("fits");

        // The limit counts records already added plus those in the file: 2 + 32764 = 32766 fits,
        // and 2 + 32765 = 32767 fails.
        QTest::newRow("full file") << 0 << 32766 << true;
        QTest::newRow("one too many in the file") << 0 << 32767 << false;
        QTest::newRow("far too many in the file") << 0 << 40000 << false;
        QTest::newRow("full together") << 2 << 32764 << true;
        QTest::newRow("one too many together") << 2 << 32765 << false;
    }

    void readBeyondTheLastRecordFailsWithNothingAppended()
    {
        QFETCH(int, alreadyAdded);
        QFETCH(int, inFile);
        QFETCH(bool, fits);
        QTemporaryDir folder;
        const QString path = folder.filePath("big.zelv");
        QVERIFY(TestFiles::write(path, TestFiles::misses(inFile)));
        Document document;
        // Starts with alreadyAdded hits of (7,7), so after a successful read the hit count equals
        // alreadyAdded, because the file holds only misses.
        add(document, Records(alreadyAdded, {7, 7}));
        QSignalSpy spy(&document, &Document::Change);

        if (fits) {
            QVERIFY(document.OnOpenDocument(path));
            // A successful read raises one Change with the total of 32766 tries.
            QCOMPARE(changes(spy), (QList<Counts> {{alreadyAdded, 32766}}));
            return;
        }
        QString message;
        try {
            document.OnOpenDocument(path);
            QFAIL("more records than a document holds were read");
        } catch (const Error &error) {
            message = error.message();
        }
        // A failed read appends nothing, not even the records that would have fit, and raises no
        // Change.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(records(document), Records(alreadyAdded, {7, 7}));
        // The limit may be written with a separator between 32 and 766, as locale formatting can
        // add one.
        QVERIFY2(message.contains(path) && message.contains(QRegularExpression("32\\D?766"))
                && message.contains("more than"),
            qPrintable(message));
    }
};

QTEST_MAIN(DocumentTest)
#include "tst_document.moc"
