/*
 * Checks that OpenWindows::first returns the earliest added widget that still exists. It must move
 * on to the next one when that widget is deleted and give nullptr once none are left.
 */
#include "platform/OpenWindows.h"

#include <QTest>
#include <QWidget>

class OpenWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstIsTheEarliestWindowStillOpen()
    {
        QCOMPARE(OpenWindows::first(), nullptr);
        auto *main = new QWidget;
        QWidget later;
        OpenWindows::add(main);
        OpenWindows::add(&later);
        QCOMPARE(OpenWindows::first(), main);

        delete main;
        QCOMPARE(OpenWindows::first(), &later);
    }

    void noWindowLeftGivesNone()
    {
        {
            QWidget window;
            OpenWindows::add(&window);
            QCOMPARE(OpenWindows::first(), &window);
        }
        // The widget was destroyed at the end of the block, so first must no longer return it.
        QCOMPARE(OpenWindows::first(), nullptr);
    }
};

QTEST_MAIN(OpenWindowsTest)
#include "tst_openwindows.moc"
