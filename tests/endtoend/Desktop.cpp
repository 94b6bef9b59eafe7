#include "Desktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

QString Desktop::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

qulonglong Desktop::findWindow(qint64 pid, const QString &title, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    do {
        const QStringList windows =
            xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(pid), QStringLiteral("--name"), QRegularExpression::escape(title)})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!windows.isEmpty())
            return windows.constFirst().toULongLong();
        QTest::qWait(100);
    } while (timer.elapsed() < timeoutMs);
    return 0;
}

QString Desktop::windowTitle(qulonglong window)
{
    return xdotool({QStringLiteral("getwindowname"), QString::number(window)});
}

QRect Desktop::windowGeometry(qulonglong window)
{
    QRect rect;
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                   QString::number(window)});
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (name == QLatin1String("X"))
            rect.moveLeft(value);
        else if (name == QLatin1String("Y"))
            rect.moveTop(value);
        else if (name == QLatin1String("WIDTH"))
            rect.setWidth(value);
        else if (name == QLatin1String("HEIGHT"))
            rect.setHeight(value);
    }
    return rect;
}

bool Desktop::windowVisible(qulonglong window)
{
    const QString visible = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral(".")});
    return visible.split(QLatin1Char('\n')).contains(QString::number(window));
}

void Desktop::focus(qulonglong window)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
    QTest::qWait(100);
}

void Desktop::clickAt(QPoint screenPoint)
{
    xdotool({QStringLiteral("mousemove"), QString::number(screenPoint.x()),
             QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::key(const QString &keys)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
            + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void Desktop::typeText(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

QImage Desktop::grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Desktop::screenGeometry()
{
    return QGuiApplication::primaryScreen()->geometry();
}

RunningProgram::RunningProgram(const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(ZELVANO_BINARY), arguments);
    m_process.waitForStarted(10000);
}

RunningProgram::~RunningProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

qint64 RunningProgram::pid() const
{
    return m_process.processId();
}

qulonglong RunningProgram::mainWindow(const QString &title)
{
    const qulonglong window = Desktop::findWindow(pid(), title);
    // There is no window manager to give a new window the keyboard, as a
    // desktop would; the user clicking into it does the same.
    if (window)
        Desktop::focus(window);
    return window;
}

bool RunningProgram::waitForExit(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
        m_process.waitForFinished(50);
    return m_process.state() == QProcess::NotRunning;
}

int RunningProgram::exitCode() const
{
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}
