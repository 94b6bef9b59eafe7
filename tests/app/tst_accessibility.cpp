/*
 * Drives a Frame through FrameFixture and checks what assistive technology meets. Each card must
 * be a focusable button named for its number, with its key in the description, and every way of
 * pressing it must make exactly one guess. The latest result is spoken as the focused card's
 * description until focus, the deal or the document changes. The arrow keys walk the row, a focus
 * frame shows only for keyboard focus, and the status bar reads as separate panels. The expected
 * texts follow from the scripted random values given to each fixture, which fix where the target
 * lies.
 */
#include "DocumentChanges.h"
#include "FrameFixture.h"

#include "document/Document.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QAccessible>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QProgressBar>
#include <QTest>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Gives an empty string when Qt finds no accessible interface, so a missing one fails the
// comparison instead of crashing.
QString spoken(QObject *object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *interface = accessible(object);
    return interface ? interface->text(what) : QString();
}

QString description(QObject *object)
{
    return spoken(object, QAccessible::Description);
}

// The text that both the accessible description and the tooltip carry while a card shows no
// result.
QString keyHint(int card)
{
    return QStringLiteral("Card %1. Press %1 to guess it.").arg(card);
}

// Keys go to the window, which hands them to whatever has the focus.
void key(Frame &frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(frame.windowHandle(), key, modifiers);
}

// Each Press is one data row of everyWayOfPressingACardIsOneGuess, and each Moment one row of
// resultGivesWayToTheKeyHint; Q_DECLARE_METATYPE lets QTest carry them in its data columns.
enum class Press { MouseClick, PressAction, Space, Return, KeypadEnter };

enum class Moment { FocusMoves, CardsDealtAgain, DocumentReplaced };

} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Moment)

// What a player who cannot see the table can reach, press and hear.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cardsAreButtonsThatNameTheirKey();
    void everyWayOfPressingACardIsOneGuess_data();
    void everyWayOfPressingACardIsOneGuess();
    void resultIsToldOnTheFocusedCard();
    void resultGivesWayToTheKeyHint_data();
    void resultGivesWayToTheKeyHint();
    void keyboardWalksTheRow();
    void focusFrameLiesAroundThePicture();
    void mouseAloneShowsNoFocusFrame();
    void scorePanelsAreReadOnceAndWhole();
    void percentageIsExplainedWithTheEvidence();
};

void AccessibilityTest::cardsAreButtonsThatNameTheirKey()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(5);
    for (int i = 1; i <= 5; ++i) {
        QAccessibleInterface *card = accessible(frame.Card(i));
        QCOMPARE(card->role(), QAccessible::Button);
        QCOMPARE(card->text(QAccessible::Name), QStringLiteral("Card %1").arg(i));
        QCOMPARE(card->text(QAccessible::Description), keyHint(i));
        QCOMPARE(frame.Card(i)->toolTip(), keyHint(i));
        QVERIFY(card->state().focusable);
        QVERIFY(card->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

void AccessibilityTest::everyWayOfPressingACardIsOneGuess_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("mouse click") << Press::MouseClick;
    QTest::newRow("press action") << Press::PressAction;
    QTest::newRow("space") << Press::Space;
    QTest::newRow("return") << Press::Return;
    QTest::newRow("keypad enter") << Press::KeypadEnter;
}

void AccessibilityTest::everyWayOfPressingACardIsOneGuess()
{
    QFETCH(Press, press);
    // With the target on card 2, a single guess of card 2 is a hit: the record reads 2,2 (card
    // guessed, then target), there is one beep, and card 2 shows the circle picture.
    FrameFixture f({ScriptedRandom::forTarget(2, 2)});
    f.start();
    Frame &frame = *f.frame;
    PictureButton *card = frame.Card(2);
    // Focus comes first, so Space, Return and Enter, which act on the focused card, land on card
    // 2.
    card->setFocus(Qt::TabFocusReason);

    switch (press) {
    case Press::MouseClick:
        QTest::mouseClick(card, Qt::LeftButton);
        break;
    case Press::PressAction:
        accessible(card)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Press::Space:
        key(frame, Qt::Key_Space);
        break;
    case Press::Return:
        key(frame, Qt::Key_Return);
        break;
    case Press::KeypadEnter:
        key(frame, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    }
    // A held key repeats, marked as a repeat or sent as a release and a
    // press of the same moment; neither guesses.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(card, &repeat);
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent unmarked(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        unmarked.setTimestamp(1000);
        QCoreApplication::sendEvent(card, &unmarked);
    }

    // A second counted press would add another pair and another beep.
    QCOMPARE(recordPairs(*frame.Document()), QByteArray("2,2"));
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(frame.Card(2)->Picture().cacheKey(), frame.CircleCard->Picture().cacheKey());
}

void AccessibilityTest::resultIsToldOnTheFocusedCard()
{
    const float card2 = ScriptedRandom::forTarget(2, 3);
    // After the deal of three cards, the expected texts show card 2 as the target for all three
    // guesses.
    FrameFixture f({ScriptedRandom::forTarget(1, 2), card2, card2, card2});
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(3);

    // No card has the focus: the first guess gives it to the guessed card.
    QVERIFY(frame.focusWidget() == &frame);
    QTest::mouseClick(frame.Card(3), Qt::LeftButton);
    QVERIFY(frame.focusWidget() == frame.Card(3));
    QCOMPARE(description(frame.Card(3)), QStringLiteral("Miss. 0 of 1, %"));

    // Later guesses leave the focus where it is and are told there.
    QTest::mouseClick(frame.Card(2), Qt::LeftButton);
    QVERIFY(frame.focusWidget() == frame.Card(3));
    // 1 hit in 2 guesses gives 50%, told on card 3, which holds the focus, not on card 2, which
    // was guessed.
    QCOMPARE(description(frame.Card(3)), QStringLiteral("Hit. 1 of 2, 50%"));
    QCOMPARE(description(frame.Card(2)), keyHint(2));

    key(frame, Qt::Key_1);
    // The digit key guesses card 1 without moving the focus; 1 of 3 rounds to 33%.
    QCOMPARE(description(frame.Card(3)), QStringLiteral("Miss. 1 of 3, 33%"));
    // A miss never says where the target was.
    QCOMPARE(description(frame.Card(2)), keyHint(2));
}

void AccessibilityTest::resultGivesWayToTheKeyHint_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::newRow("focus moves along the row") << Moment::FocusMoves;
    QTest::newRow("cards dealt again") << Moment::CardsDealtAgain;
    QTest::newRow("document replaced") << Moment::DocumentReplaced;
}

void AccessibilityTest::resultGivesWayToTheKeyHint()
{
    QFETCH(Moment, moment);
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    // Tab reaches card 1 only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    key(frame, Qt::Key_Tab);
    key(frame, Qt::Key_Space);
    QCOMPARE(description(frame.Card(1)), QStringLiteral("Hit. 1 of 1, 100%"));

    // Each moment must clear the result, leaving both cards with just their key hints.
    switch (moment) {
    case Moment::FocusMoves:
        key(frame, Qt::Key_Right);
        break;
    case Moment::CardsDealtAgain:
        frame.SetCardCount(2);
        break;
    case Moment::DocumentReplaced:
        frame.SetDocument(std::make_unique<Document>());
        break;
    }
    QCOMPARE(description(frame.Card(1)), keyHint(1));
    QCOMPARE(description(frame.Card(2)), keyHint(2));
}

void AccessibilityTest::keyboardWalksTheRow()
{
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(3);
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    // Gives the 1-based number of the card holding the focus, or 0 when none does.
    const auto focused = [&] {
        for (int i = 1; i <= frame.CardCount(); ++i) {
            if (frame.Card(i)->hasFocus())
                return i;
        }
        return 0;
    };
    QCOMPARE(focused(), 0);
    key(frame, Qt::Key_Tab);
    QCOMPARE(focused(), 1);
    QVERIFY(accessible(frame.Card(1))->state().focused);
    // Left from card 1 and Right from card 3 leave the focus where it is: the row does not wrap.
    key(frame, Qt::Key_Left); // the row's left end
    QCOMPARE(focused(), 1);
    key(frame, Qt::Key_Right);
    key(frame, Qt::Key_Right);
    key(frame, Qt::Key_Right); // the row's right end
    QCOMPARE(focused(), 3);
    key(frame, Qt::Key_Left);
    QCOMPARE(focused(), 2);

    // Space and Return guess the focused card 2 against target 1, and digit 3 guesses card 3, so
    // three pairs are recorded while the focus stays on card 2.
    key(frame, Qt::Key_Space);
    key(frame, Qt::Key_Return);
    // The digit keys still guess their own card, wherever the focus is.
    key(frame, Qt::Key_3);
    QCOMPARE(recordPairs(*frame.Document()), QByteArray("2,1 2,1 3,1"));
    QCOMPARE(focused(), 2);
}

void AccessibilityTest::focusFrameLiesAroundThePicture()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    PictureButton *card = frame.Card(1);
    QWidget *table = card->parentWidget();
    const QRect place = card->geometry();
    // The grab before any focus is the reference, so every changed pixel can be laid to the frame.
    const QImage before = table->grab().toImage();

    key(frame, Qt::Key_Tab);
    QVERIFY(card->focusFrameShown());
    QCOMPARE(card->geometry(), place);
    const QImage after = table->grab().toImage();
    QCOMPARE(after.copy(place), before.copy(place));
    // Thin, and drawn on the table just outside the picture.
    int framePixels = 0;
    // Along the pixel row just above the card, from one pixel left of it to one right, more than
    // half the pixels must change, while four pixels up nothing may, so at the top the frame is
    // under four pixels thick.
    for (int x = place.left() - 1; x <= place.right() + 1; ++x) {
        framePixels += after.pixel(x, place.top() - 1) != before.pixel(x, place.top() - 1);
        QCOMPARE(after.pixel(x, place.top() - 4), before.pixel(x, place.top() - 4));
    }
    QVERIFY(framePixels > place.width() / 2);

    key(frame, Qt::Key_Right);
    QVERIFY(!card->focusFrameShown());
    QVERIFY(frame.Card(2)->focusFrameShown());
}

void AccessibilityTest::mouseAloneShowsNoFocusFrame()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    // The first click focuses card 1 because no card had the focus; the second leaves it there. No
    // focus frame may be visible after clicks alone.
    QTest::mouseClick(frame.Card(1), Qt::LeftButton);
    QTest::mouseClick(frame.Card(2), Qt::LeftButton);
    QVERIFY(frame.Card(1)->hasFocus());
    for (const QFocusFrame *focusFrame : frame.findChildren<QFocusFrame *>())
        QVERIFY(!focusFrame->isVisible());
}

void AccessibilityTest::scorePanelsAreReadOnceAndWhole()
{
    FrameFixture f({ScriptedRandom::forTarget(2, 2)});
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(5);
    // Digit 2 guesses the target card 2, so the panels read 1 try, 1 hit, 100%, and with 5 cards
    // 20% expected.
    key(frame, Qt::Key_2);

    QStringList texts;
    QAccessibleInterface *bar = accessible(frame.StatusBar1);
    // Each panel must report its own index back, and only static-text panels are read, so every
    // figure is heard once and with its label.
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface *panel = bar->child(i);
        QCOMPARE(bar->indexOfChild(panel), i);
        if (panel->role() != QAccessible::StaticText)
            continue;
        texts << panel->text(QAccessible::Name);
    }
    QCOMPARE(texts, (QStringList {"Tries 1", "Hits 1", "Percentage 100%", "Expected 20%"}));

    QCOMPARE(spoken(frame.ProgressBar1), QStringLiteral("Hits out of tries"));
    QAccessibleInterface *progress = accessible(frame.ProgressBar1);
    QVERIFY(progress->valueInterface());
    QCOMPARE(progress->valueInterface()->currentValue().toInt(), 1);
}

void AccessibilityTest::percentageIsExplainedWithTheEvidence()
{
    // A fixed locale makes the decimals read 3.7 and 0.13. It is restored before the comparison
    // because a failing QCOMPARE returns and would otherwise leave it set for later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    // Three hits on card 1 among 2 cards: luck averages 3 × 1/2 = 1.5, and luck hits all three
    // with chance (1/2)^3 = 0.125, shown as p = 0.13.
    for (int guess = 0; guess < 3; ++guess)
        QTest::mouseClick(frame.Card(1), Qt::LeftButton);

    QAccessibleInterface *bar = accessible(frame.StatusBar1);
    QString described;
    for (int i = 0; i < bar->childCount(); ++i) {
        if (bar->child(i)->text(QAccessible::Name).startsWith(QLatin1String("Percentage ")))
            described = bar->child(i)->text(QAccessible::Description);
    }
    QLocale::setDefault(QLocale::system());
    QCOMPARE(described,
        QStringLiteral("Since the number of cards was set to 2: 3 hits in 3 guesses; luck "
                       "alone averages 1.5. Evidence of foresight: 3.7. Luck alone ever "
                       "reaches 20 fewer than 1 time in 20, however long you play and "
                       "whenever you stop. Only if you had decided on 3 guesses before you "
                       "began: luck alone does this well or better 13 times in 100 (p = "
                       "0.13)."));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
