#include "FrameFixture.h"
#include "SoundServer.h"
#include "dialogs/NumberOfCards.h"
#include "platform/PictureButton.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Natively on Wayland, where Qt draws the title bars itself and offers
// minimise and maximise buttons whatever a window asks for. Their presses
// are played here as the title bar plays them, on the window's handle.
class OnWaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aMinimisedNumberOfCardsDialogIsCancelled();
    void aRefusedMaximiseLeavesTheWindowItsSize_data();
    void aRefusedMaximiseLeavesTheWindowItsSize();
    void everyHitSoundsThroughTheSoundServer();
};

void OnWaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void OnWaylandTest::aMinimisedNumberOfCardsDialogIsCancelled()
{
    NumberOfCards dialog;
    dialog.SetValue(3);
    bool stillBlocking = false;
    QTimer::singleShot(500, &dialog, [&dialog] {
        dialog.findChild<QRadioButton *>(QStringLiteral("opt_Count5"))->click();
        dialog.windowHandle()->setWindowState(Qt::WindowMinimized);
    });
    // A minimised window cannot be brought back on Wayland: a dialog still
    // waiting then would block the main window unseen.
    QTimer::singleShot(5000, &dialog, [&dialog, &stillBlocking] {
        stillBlocking = dialog.isVisible();
        dialog.done(QDialog::Rejected);
    });
    dialog.exec();
    QVERIFY(!stillBlocking);
    QVERIFY(!dialog.OK());
    QVERIFY(!dialog.isVisible());
}

void OnWaylandTest::aRefusedMaximiseLeavesTheWindowItsSize_data()
{
    QTest::addColumn<Qt::WindowState>("request");
    QTest::newRow("maximise") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void OnWaylandTest::aRefusedMaximiseLeavesTheWindowItsSize()
{
    QFETCH(Qt::WindowState, request);
    FrameFixture f;
    f.start();
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    const QSize size = f.frame->size();
    f.frame->windowHandle()->setWindowStates(request);
    QTest::qWait(1000);
    QCOMPARE(
        f.frame->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowStates());
    // The compositor has sized the window for the state by the time it is
    // refused, and sends no size back after; the window keeps the large one.
    QEXPECT_FAIL(
        "", "the window keeps the size the compositor gave it for the refused state", Continue);
    QCOMPARE(f.frame->size(), size);
}

void OnWaylandTest::everyHitSoundsThroughTheSoundServer()
{
    SoundServer sound;
    if (const QString failure = sound.start(); !failure.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no sound server: ") + failure));
    // Targets 1, 2, 1, 2 ... (the first is drawn at start); card 1 is
    // clicked every time, a second apart: hit, miss, hit, miss ...
    QVector<float> targets;
    for (int i = 0; i < 9; ++i)
        targets.append(ScriptedRandom::forTarget(i % 2 + 1, 2));
    Frame frame(std::make_unique<ScriptedRandom>(targets), std::make_unique<SystemBeeper>());
    frame.Form_Load(QString());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QVector<qint64> hitClicks;
    for (int turn = 0; turn < 8; ++turn) {
        if (turn % 2 == 0)
            hitClicks.append(sound.recordedSamples());
        frame.Card(1)->press();
        QTest::qWait(1200);
    }
    const QString mismatch = sound.mismatchWith(hitClicks);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(OnWaylandTest)
#include "tst_onwayland.moc"
