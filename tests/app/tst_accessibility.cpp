#include "FrameFixture.h"

#include "platform/Image.h"
#include "platform/StatusBar.h"

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {
QString spoken(QObject *object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(what) : QString();
}
}

// What a screen reader can say about the table and the score.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cardsAndScoreHaveNames();
};

void AccessibilityTest::cardsAndScoreHaveNames()
{
    FrameFixture f({ScriptedRandom::forTarget(2, 2)}); // drawn at start, from 2 cards
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(5);
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(spoken(frame.Card(i)), QStringLiteral("Card %1").arg(i));
        QCOMPARE(spoken(frame.Card(i), QAccessible::Description), QStringLiteral("Face down"));
    }
    QTest::keyClick(&frame, Qt::Key_2);
    QCOMPARE(spoken(frame.Card(2), QAccessible::Description), QStringLiteral("The target"));

    QStringList panels;
    for (QLabel *label : frame.StatusBar1->findChildren<QLabel *>())
        panels << spoken(label);
    QCOMPARE(panels, (QStringList{"Tries:", "Tries: 1", "Hits:", "Hits: 1", "Percentage:",
                                  "Percentage: 100%", "Expected:", "Expected: 20%"}));

    QCOMPARE(spoken(frame.ProgressBar1), QStringLiteral("Hits out of tries"));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(frame.ProgressBar1);
    QVERIFY(bar->valueInterface());
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 1);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
