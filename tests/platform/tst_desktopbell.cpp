#include "platform/DesktopBell.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// Without a sound server every ring is reported as failed, once each, so
// that the caller can fall back to another bell.
class DesktopBellTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRingThatCannotPlayIsReported();
};

void DesktopBellTest::everyRingThatCannotPlayIsReported()
{
    QTemporaryDir dir;
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + dir.filePath("none")));
    std::atomic<int> failures {0};
    {
        DesktopBell bell([&failures] { ++failures; });
        for (int i = 0; i < 3; ++i)
            bell.ring();
        QTRY_COMPARE_WITH_TIMEOUT(failures.load(), 3, 10000);
    }
    QCOMPARE(failures.load(), 3);
}

QTEST_GUILESS_MAIN(DesktopBellTest)
#include "tst_desktopbell.moc"
