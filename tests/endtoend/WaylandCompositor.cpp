/*
 * Starts a headless weston on a named socket inside a runtime folder of its own and waits for the
 * socket file to appear. environment() then gives a program the variables that lead it to this
 * compositor.
 */
#include "WaylandCompositor.h"

#include "Desktop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {
const char SocketName[] = "zelvano-test";
}

WaylandCompositor::~WaylandCompositor()
{
    Desktop::stop(m_compositor);
}

QString WaylandCompositor::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    // The XDG base directory rules ask for a runtime folder that only its owner can enter (mode
    // 0700).
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_compositor.setProcessEnvironment(environment);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.start(QStringLiteral("weston"),
        {QStringLiteral("--backend=headless-backend.so"),
            QStringLiteral("--socket=%1").arg(QLatin1String(SocketName)),
            QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")});
    if (!m_compositor.waitForStarted(5000))
        return QStringLiteral("weston cannot be started: ") + m_compositor.errorString();
    QElapsedTimer timer;
    timer.start();
    // Weston creates its socket in XDG_RUNTIME_DIR under the --socket name; its file appearing
    // counts as ready, checked every 50 ms for up to 15 s.
    while (!QFile::exists(m_dir.filePath(QLatin1String(SocketName)))) {
        if (m_compositor.state() == QProcess::NotRunning || timer.elapsed() > 15000)
            return QStringLiteral("weston did not come up: ")
                + QString::fromLocal8Bit(m_compositor.readAll());
        QThread::msleep(50);
    }
    return QString();
}

QProcessEnvironment WaylandCompositor::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    // Must match the folder and the --socket name that start() used.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(SocketName));
    // As a Wayland session says of itself; Qt then takes Wayland by default.
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("weston"));
    return environment;
}
