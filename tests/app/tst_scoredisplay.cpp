/*
 * Checks how the frame's status bar panels and progress bar report a document's guesses: the
 * labels and values in order, tries and hits from a file read with OnOpenDocument, a progress bar
 * whose range follows the tries, the reset when the number of cards is set, and a file opened at
 * start-up. Each test builds a FrameFixture and calls start. It then drives the frame through its
 * document, its card count or mouse clicks, and reads panel text by key.
 */
#include "FrameFixture.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

class ScoreDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    // A fixed US English locale makes number grouping, as in "1,000", and the percent format the
    // same on every machine; cleanup puts the system locale back for the next test.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void panelsInOrder();
    void changeWritesBarAndPanels_data();
    void changeWritesBarAndPanels();
    void aNewMaximumBelowTheValueIsAccepted();
    void resetLeavesTheDocumentAndExpectedAlone();
    void startWithAFileShowsZerosUntilTheFirstGuess();
};

void ScoreDisplayTest::panelsInOrder()
{
    FrameFixture f;
    f.start();
    // Panels alternate label and value; the starting Expected of 50% is one chance in the two
    // cards a new frame shows.
    const QStringList texts {QStringLiteral("Tries:"), QStringLiteral("0"), QStringLiteral("Hits:"),
        QStringLiteral("0"), QStringLiteral("Percentage:"), QStringLiteral("0%"),
        QStringLiteral("Expected:"), QStringLiteral("50%")};
    QCOMPARE(f.frame->StatusBar1->panelCount(), texts.size());
    // panelText counts panels from 1, hence i + 1.
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(f.frame->StatusBar1->panelText(i + 1), texts.at(i));
}

void ScoreDisplayTest::changeWritesBarAndPanels_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("tries");
    QTest::addColumn<QString>("hits");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    // Each record is a clicked card and a target, and a line is a hit when the two match, so four
    // of "1,1" and six of "1,2" give 4 hits in 10, or 40%.
    QByteArray tenWithFourHits;
    for (int i = 0; i < 10; ++i)
        tenWithFourHits += i < 4 ? "1,1\r\n" : "1,2\r\n";
    // Rows where i is a multiple of 3 (0, 3, … 999) are the hits "2,2": 334 of 1000, which the
    // percentage shows as 33% and the grouped tries as "1,000".
    QByteArray thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += i % 3 ? "1,2\r\n" : "2,2\r\n";
    QTest::newRow("10 tries, 4 hits") << tenWithFourHits << "10"
                                      << "4"
                                      << "40%" << 10 << 4;
    QTest::newRow("1000 tries") << thousand << "1,000"
                                << "334"
                                << "33%" << 1000 << 334;
    // With no records the bar's maximum is 1 rather than the 0 tries.
    QTest::newRow("no records: the zero state") << QByteArray() << "0"
                                                << "0"
                                                << "0%" << 1 << 0;
}

void ScoreDisplayTest::changeWritesBarAndPanels()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, tries);
    QFETCH(QString, hits);
    QFETCH(QString, percentage);
    QFETCH(int, maximum);
    QFETCH(int, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stats.zelv"));
    QVERIFY(TestFiles::write(path, file));

    FrameFixture f;
    f.start();
    // Three cards make the Expected panel 1 in 3, shown as 33%, whatever the file holds.
    f.frame->SetCardCount(3);
    f.frame->Document()->OnOpenDocument(path); // reading raises Change once
    Frame &frame = *f.frame;
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), tries);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Hits), hits);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Percentage), percentage);
    // The bar's maximum is the tries and its value the hits, except in the empty row.
    QCOMPARE(frame.ProgressBar1->maximum(), maximum);
    QCOMPARE(frame.ProgressBar1->value(), value);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Expected), QStringLiteral("33%"));
}

void ScoreDisplayTest::aNewMaximumBelowTheValueIsAccepted()
{
    FrameFixture f;
    f.start();
    Document &document = *f.frame->Document();
    for (int i = 0; i < 8; ++i)
        document.Add(1, 1);
    QCOMPARE(f.frame->ProgressBar1->value(), 8);

    auto replacement = std::make_unique<Document>();
    replacement->Add(1, 1);
    replacement->Add(1, 2);
    replacement->Add(1, 2); // 1 hit in 3: a maximum below the old value of 8
    // After SetDocument the frame follows the replacement, so the Add below updates the bar even
    // though the old value of 8 lies above the new range.
    f.frame->SetDocument(std::move(replacement));
    f.frame->Document()->Add(2, 2);
    // Four tries with two hits: maximum 4, value 2, 50%.
    QCOMPARE(f.frame->ProgressBar1->maximum(), 4);
    QCOMPARE(f.frame->ProgressBar1->value(), 2);
    QCOMPARE(f.frame->StatusBar1->panelText(StatusBarPanel::Percentage), QStringLiteral("50%"));
}

void ScoreDisplayTest::resetLeavesTheDocumentAndExpectedAlone()
{
    FrameFixture f({ScriptedRandom::forTarget(1, 5)});
    f.start();
    f.frame->SetCardCount(5);
    // With five cards, this click scores a guess against the scripted target of card 1, and the
    // document keeps it.
    QTest::mouseClick(f.frame->Card(1), Qt::LeftButton);
    // Setting the count again zeroes the panels and the bar and makes Expected 1 in 3, while the
    // document still holds that one guess.
    f.frame->SetCardCount(3);
    Frame &frame = *f.frame;
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("0"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Hits), QStringLiteral("0"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Percentage), QStringLiteral("0%"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Expected), QStringLiteral("33%"));
    QCOMPARE(frame.ProgressBar1->value(), 0);
    QCOMPARE(frame.ProgressBar1->maximum(), 1);
    QCOMPARE(frame.Document()->guessRecord().Guesses.size(), 1);

    // The next guess shows the whole document's totals.
    QTest::mouseClick(frame.Card(2), Qt::LeftButton);
    // Tries counts the guess made before the reset as well as the new one.
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("2"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Hits), QStringLiteral("1"));
}

void ScoreDisplayTest::startWithAFileShowsZerosUntilTheFirstGuess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.zelv"));
    // Three records, two of them hits.
    QVERIFY(TestFiles::write(path, "1,1\r\n2,1\r\n1,1\r\n"));

    FrameFixture f({ScriptedRandom::forTarget(2, 2)});
    // Opening the file at start-up names the window after it but leaves the panels at zero.
    f.start(path);
    Frame &frame = *f.frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("week.zelv - Zelvano"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("0"));
    // The click on card 2 hits the scripted target, so the totals become the file's 3 plus 1 tries
    // and 2 plus 1 hits, 75%.
    QTest::mouseClick(frame.Card(2), Qt::LeftButton);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("4"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Hits), QStringLiteral("3"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Percentage), QStringLiteral("75%"));
}

QTEST_MAIN(ScoreDisplayTest)
#include "tst_scoredisplay.moc"
