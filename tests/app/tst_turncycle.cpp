/*
 * Plays the guessing turn through a FrameFixture whose random numbers are scripted: a target is
 * drawn at start and again after each guess, and each click or digit key is scored against the
 * target drawn before it. The tests check the "clicked,target" pairs written to the document, a
 * beep for each hit, and the reveal of hit cards that Timer1 ends by turning every card back. They
 * also check how a change of card count treats the target in play, that seeding happens once, and
 * that a held digit key counts as one guess.
 */
#include "DocumentChanges.h"
#include "FrameFixture.h"

#include "document/Document.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The scripted draw that makes card `card` of `count` the target.
float target(int card, int count = 2)
{
    return ScriptedRandom::forTarget(card, count);
}

bool showsPicture(Image *card, Image *holder)
{
    // Compares cache keys, so a card counts as showing a holder's picture only when it shares that
    // picture's data.
    return card->Picture().cacheKey() == holder->Picture().cacheKey();
}

void click(Frame &frame, int index)
{
    QTest::mouseClick(frame.Card(index), Qt::LeftButton);
}

} // namespace

class TurnCycleTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTwoFaceDownCardsAndZeros();
    void eachClickIsScoredAgainstTheTargetDrawnBeforeIt_data();
    void eachClickIsScoredAgainstTheTargetDrawnBeforeIt();
    void aHitRevealsTheTargetUntilTheTimerTurnsEveryCardBack();
    void aMissChangesNoPicture();
    void changingTheCountKeepsTheTargetInPlay();
    void seedsOnceAtStart();
    void digitKeysPlayLikeClicks();
    void aHeldDigitKeyIsOneGuess_data();
    void aHeldDigitKeyIsOneGuess();
};

void TurnCycleTest::startsWithTwoFaceDownCardsAndZeros()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QCOMPARE(frame.CardCount(), quint8(2));
    // Cards are numbered from 1, and with two cards there is no Card(3).
    QVERIFY(frame.Card(3) == nullptr);
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(frame.Card(i)->isVisible());
        QVERIFY(showsPicture(frame.Card(i), frame.CardBack));
        QCOMPARE(frame.Card(i)->size(), QSize(129, 200));
    }
    // CardBack and CircleCard stay hidden; the cards are compared against their pictures.
    QVERIFY(!frame.CardBack->isVisible());
    QVERIFY(!frame.CircleCard->isVisible());
    QVERIFY(!frame.Timer1->isActive());
    QCOMPARE(frame.Timer1->interval(), 750);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("0"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Expected), QStringLiteral("50%"));
    QVERIFY(frame.windowTitle().startsWith(QStringLiteral("My Statistics")));
    QVERIFY(frame.windowTitle().endsWith(QStringLiteral(" - Zelvano")));
    QVERIFY(f.messages.isEmpty());
}

void TurnCycleTest::eachClickIsScoredAgainstTheTargetDrawnBeforeIt_data()
{
    QTest::addColumn<QVector<float>>("draws");
    QTest::addColumn<QVector<int>>("clicks");
    // Pairs are "clicked,target", separated by spaces.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("percentage");

    QTest::newRow("miss") << QVector<float> {target(2)} << QVector<int> {1} << QByteArray("1,2")
                          << 0 << QStringLiteral("%");
    QTest::newRow("hit") << QVector<float> {target(1)} << QVector<int> {1} << QByteArray("1,1") << 1
                         << QStringLiteral("100%");
    // Start-up draws card 1, which the first click hits; that click draws card 2, which the second
    // hits; the third click on card 2 meets target 1 during the reveal and misses: 2 hits in 3,
    // 67%.
    QTest::newRow("two hits, then a miss during the reveal")
        << QVector<float> {target(1), target(2), target(1)} << QVector<int> {1, 2, 2}
        << QByteArray("1,1 2,2 2,1") << 2 << QStringLiteral("67%");
}

void TurnCycleTest::eachClickIsScoredAgainstTheTargetDrawnBeforeIt()
{
    QFETCH(QVector<float>, draws);
    QFETCH(QVector<int>, clicks);
    QFETCH(QByteArray, record);
    QFETCH(int, beeps);
    QFETCH(QString, percentage);

    FrameFixture f(draws);
    f.start();
    for (int card : clicks)
        click(*f.frame, card);

    QCOMPARE(recordPairs(*f.frame->Document()), record);
    // One beep per hit, so beeps also gives the expected Hits panel.
    QCOMPARE(f.beeper->beeps, beeps);
    QVERIFY(f.frame->Document()->IsModified());
    QCOMPARE(f.frame->StatusBar1->panelText(StatusBarPanel::Tries), QString::number(clicks.size()));
    QCOMPARE(f.frame->StatusBar1->panelText(StatusBarPanel::Hits), QString::number(beeps));
    QCOMPARE(f.frame->StatusBar1->panelText(StatusBarPanel::Percentage), percentage);
}

void TurnCycleTest::aHitRevealsTheTargetUntilTheTimerTurnsEveryCardBack()
{
    FrameFixture f({target(1), target(2), target(1)});
    f.start();
    Frame &frame = *f.frame;

    click(frame, 1);
    QVERIFY(showsPicture(frame.Card(1), frame.CircleCard));
    QVERIFY(frame.Timer1->isActive());
    click(frame, 2); // a second hit during the reveal
    QVERIFY(showsPicture(frame.Card(1), frame.CircleCard));
    QVERIFY(showsPicture(frame.Card(2), frame.CircleCard));

    // Timer1 runs for 750 ms; the wait allows up to 3000 ms for it to stop, after which both
    // revealed cards show the back again.
    QTRY_VERIFY_WITH_TIMEOUT(!frame.Timer1->isActive(), 3000);
    QVERIFY(showsPicture(frame.Card(1), frame.CardBack));
    QVERIFY(showsPicture(frame.Card(2), frame.CardBack));
}

void TurnCycleTest::aMissChangesNoPicture()
{
    FrameFixture f({target(2)});
    f.start();
    // Target 2 against a click on card 1: the miss starts no timer and reveals nothing.
    click(*f.frame, 1);
    QVERIFY(showsPicture(f.frame->Card(1), f.frame->CardBack));
    QVERIFY(showsPicture(f.frame->Card(2), f.frame->CardBack));
    QVERIFY(!f.frame->Timer1->isActive());
    QCOMPARE(f.beeper->beeps, 0);
}

void TurnCycleTest::changingTheCountKeepsTheTargetInPlay()
{
    // 0.99 draws the last of two cards; the other draws follow the first and second clicks.
    FrameFixture f({0.99f, target(4, 5), target(1)});
    f.start();
    Frame &frame = *f.frame;
    // Start-up drew card 2 of 2. Raised to 5 cards, the next click is still
    // scored against it.
    frame.SetCardCount(5);
    click(frame, 2);
    QCOMPARE(recordPairs(*frame.Document()), QByteArray("2,2"));
    // That click drew card 4 of 5. Lowered to 2 cards, the next click is a
    // miss whatever is clicked, and is recorded against card 4.
    frame.SetCardCount(2);
    QVERIFY(frame.Card(3) == nullptr);
    click(frame, 2);
    QCOMPARE(recordPairs(*frame.Document()), QByteArray("2,2 2,4"));
    // The following target comes from the new count.
    click(frame, 1);
    QCOMPARE(recordPairs(*frame.Document()), QByteArray("2,2 2,4 1,1"));
}

void TurnCycleTest::seedsOnceAtStart()
{
    FrameFixture f;
    f.start();
    click(*f.frame, 1);
    f.frame->SetCardCount(3);
    // Neither a click nor a new card count seeds the generator again.
    QCOMPARE(f.random->seedings, 1);
}

void TurnCycleTest::digitKeysPlayLikeClicks()
{
    FrameFixture f({target(2), target(1)});
    f.start();
    // Key 2 hits target 2 just like a click on card 2.
    QTest::keyClick(f.frame.get(), Qt::Key_2);
    QTest::keyClick(f.frame.get(), Qt::Key_3); // no third card: ignored
    // Key 3 drew no target, so key 1 meets the scripted target 1 and hits.
    QTest::keyClick(f.frame.get(), Qt::Key_1);
    QCOMPARE(recordPairs(*f.frame->Document()), QByteArray("2,2 1,1"));
    QCOMPARE(f.beeper->beeps, 2);
    // The reveal from the hits still shows on card 2 once the keys are done.
    QVERIFY(showsPicture(f.frame->Card(2), f.frame->CircleCard));
}

void TurnCycleTest::aHeldDigitKeyIsOneGuess_data()
{
    // Key events on the 1 key: "press", "repeat" (a press the platform
    // marks as repeated) or "release", each at a time in milliseconds.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("guesses");
    // Presses marked as repeats after the first press add no guess.
    QTest::newRow("repeats marked") << "press@100 repeat@630 repeat@670 release@700" << 1;
    // A release and a press sharing one timestamp are taken as repetition, not a new press.
    QTest::newRow("X11 repeats: release and press at one moment")
        << "press@100 release@630 press@630 release@670 press@670 release@700" << 1;
    QTest::newRow("two presses") << "press@100 release@200 press@300 release@400" << 2;
    // Zero timestamps are not taken as repetition, so both presses here count.
    QTest::newRow("events without a time") << "press@0 release@0 press@0 release@0" << 2;
}

void TurnCycleTest::aHeldDigitKeyIsOneGuess()
{
    QFETCH(QString, events);
    QFETCH(int, guesses);
    FrameFixture f;
    f.start();
    // Each event reads "kind@time": "repeat" sets the key event's auto-repeat flag, and the time
    // becomes its timestamp.
    for (const QString &event : events.split(QLatin1Char(' '))) {
        const QString kind = event.section(QLatin1Char('@'), 0, 0);
        QKeyEvent key(kind == QLatin1String("release") ? QEvent::KeyRelease : QEvent::KeyPress,
            Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), kind == QLatin1String("repeat"));
        key.setTimestamp(event.section(QLatin1Char('@'), 1).toULongLong());
        // Sent straight to the frame, so keyboard focus plays no part.
        QApplication::sendEvent(f.frame.get(), &key);
    }
    // Only the number of guesses is checked, not whether they hit.
    QCOMPARE(f.frame->Document()->guessRecord().Guesses.size(), guesses);
}

QTEST_MAIN(TurnCycleTest)
#include "tst_turncycle.moc"
