#include "FrameFixture.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A document holds at most 32 766 guesses: a full one still plays up to the
// bound, saves, reopens and shows its counts; one guess more is refused with
// a message and nothing lost.
class FullRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void theBoundIsReachedAndKept();
};

void FullRecordTest::theBoundIsReachedAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.zelv"));
    QByteArray bytes;
    for (int i = 0; i < 32765; ++i)
        bytes += i % 4 ? "1,2\r\n" : "2,2\r\n";
    QVERIFY(TestFiles::write(path, bytes));

    {
        FrameFixture f({ScriptedRandom::forTarget(1, 2)});
        f.start(path);
        Frame &frame = *f.frame;
        QTest::mouseClick(frame.Card(1), Qt::LeftButton); // the 32 766th guess, a hit
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("32,766"));
        QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Hits), QStringLiteral("8,193"));
        QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Percentage), QStringLiteral("25%"));

        frame.mnu_FileSave->trigger();
        QVERIFY(f.messages.isEmpty());
        const QByteArray saved = bytes + "1,1\r\n";
        QCOMPARE(TestFiles::read(path), saved);

        // One too many, on the target: refused without a beep or a reveal.
        QTRY_VERIFY_WITH_TIMEOUT(!frame.Timer1->isActive(), 3000);
        QTest::mouseClick(frame.Card(1), Qt::LeftButton);
        QCOMPARE(f.beeper->beeps, 1);
        QVERIFY(!frame.Timer1->isActive());
        QCOMPARE(frame.Card(1)->Picture().cacheKey(), frame.CardBack->Picture().cacheKey());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages.at(0).icon, MsgBoxIcon::Critical);
        QVERIFY2(f.messages.at(0).text.contains(QStringLiteral("32,766")),
            qPrintable(f.messages.at(0).text));
        QVERIFY(f.messages.at(0).text.contains(QStringLiteral("new document")));
        QCOMPARE(frame.Document()->guessRecord().Guesses.size(), 32766);
        QVERIFY(!frame.Document()->IsModified());
        QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("32,766"));
    }

    // Reopened, it shows the same counts.
    FrameFixture again;
    again.start(path);
    QCOMPARE(again.frame->Document()->guessRecord().Guesses.size(), 32766);
    QCOMPARE(again.frame->Document()->CorrectGuesses(), qint16(8193));
    QVERIFY(again.messages.isEmpty());
}

QTEST_MAIN(FullRecordTest)
#include "tst_fullrecord.moc"
