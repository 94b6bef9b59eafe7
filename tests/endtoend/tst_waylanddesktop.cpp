#include "Desktop.h"
#include "WaylandCompositor.h"

#include <QElapsedTimer>
#include <QTest>

// The program on a desktop that offers Wayland: through X11 where an X
// server is there too, natively on Wayland where not or where the user asks.
class WaylandDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withX11AtHandTheWindowsAreX11Windows();
    void otherwiseItRunsNativelyOnWayland_data();
    void otherwiseItRunsNativelyOnWayland();

private:
    WaylandCompositor m_compositor;
};

void WaylandDesktopTest::initTestCase()
{
    const QString failure = m_compositor.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void WaylandDesktopTest::withX11AtHandTheWindowsAreX11Windows()
{
    const QProcessEnvironment wayland = m_compositor.environment();
    const QStringList names {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("XDG_RUNTIME_DIR"),
        QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("XDG_CURRENT_DESKTOP")};
    const QProcessEnvironment before = QProcessEnvironment::systemEnvironment();
    for (const QString &name : names)
        qputenv(name.toLatin1(), wayland.value(name).toLocal8Bit());
    RunningProgram program;
    for (const QString &name : names) {
        if (before.contains(name))
            qputenv(name.toLatin1(), before.value(name).toLocal8Bit());
        else
            qunsetenv(name.toLatin1());
    }
    // X11 window managers honour the main window's and the dialogs' wishes
    // for their title bars, which Qt's own title bars on Wayland do not.
    QVERIFY(program.mainWindow());
}

void WaylandDesktopTest::otherwiseItRunsNativelyOnWayland_data()
{
    QTest::addColumn<bool>("withX11");
    QTest::addColumn<QString>("platform");
    QTest::newRow("no X server") << false << QString();
    QTest::newRow("Wayland chosen by the user") << true << QStringLiteral("wayland");
}

void WaylandDesktopTest::otherwiseItRunsNativelyOnWayland()
{
    QFETCH(bool, withX11);
    QFETCH(QString, platform);
    QProcessEnvironment environment = m_compositor.environment();
    if (!withX11)
        environment.remove(QStringLiteral("DISPLAY"));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // The client's side of the Wayland protocol, as it speaks it.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVANO_BINARY), QStringList());
    QVERIFY(program.waitForStarted(10000));

    QByteArray protocol;
    const QByteArray title = "set_title(\"My Statistics1 - Zelvano\")";
    QElapsedTimer timer;
    timer.start();
    while (!protocol.contains(title) && timer.elapsed() < 10000) {
        program.waitForReadyRead(100);
        protocol += program.readAllStandardError();
    }
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(protocol.contains(title), "no main window on the Wayland compositor");
    QVERIFY(running);
}

QTEST_MAIN(WaylandDesktopTest)
#include "tst_waylanddesktop.moc"
