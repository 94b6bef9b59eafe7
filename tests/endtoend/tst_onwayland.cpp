#include "FrameFixture.h"
#include "dialogs/NumberOfCards.h"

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

QTEST_MAIN(OnWaylandTest)
#include "tst_onwayland.moc"
