/*
 * Drives the X display from outside the program under test by running command-line tools (xdotool,
 * xwininfo, xprop) and parsing their text output, and reads the screen back through Qt's screen
 * grab. Every query goes through run(), which yields an empty string on any failure, so callers
 * see failure as 0, an empty list or an empty rectangle rather than as an error. RunningProgram
 * starts the program with a data folder of its own. mainWindow() finds the program's window by
 * process id and title and waits until the window manager has given it the keyboard. After that,
 * tests type, click and take screenshots.
 */
#include "Desktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

QString Desktop::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that could not start, has not ended within 10 s, or exits non-zero all give "", so
    // callers need not tell these cases apart.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString Desktop::xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

qulonglong Desktop::findWindow(qint64 pid, const QString &title, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 100 ms; the body runs at least once, so a timeout of 0 still makes one search.
    do {
        // --all makes xdotool require both the pid and the name to match; the title is escaped
        // because --name takes a regular expression, so dots and brackets in it stand for
        // themselves, while the window's name need only contain it.
        const QStringList windows = xdotool(
            {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                QRegularExpression::escape(title)})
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
    // Filled from xwininfo's "Name: value" lines; if the tool fails, no line matches and the
    // default QRect, 0 wide and 0 high at the origin, comes back.
    QRect rect;
    const QString info
        = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        // Only the first colon splits name from value: "Absolute upper-left X:  40" gives the name
        // "Absolute upper-left X" and the value 40.
        const QString name = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        // moveLeft and moveTop keep the size, and setWidth and setHeight keep the top left corner,
        // so the lines may come in any order: X 40, Y 60, Width 800, Height 600 give left 40,
        // right 839, top 60, bottom 659.
        if (name == QLatin1String("Absolute upper-left X"))
            rect.moveLeft(value);
        else if (name == QLatin1String("Absolute upper-left Y"))
            rect.moveTop(value);
        else if (name == QLatin1String("Width"))
            rect.setWidth(value);
        else if (name == QLatin1String("Height"))
            rect.setHeight(value);
    }
    return rect;
}

QRect Desktop::frameGeometry(qulonglong window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QStringList extents = property(window, QStringLiteral("_NET_FRAME_EXTENTS"))
                                    .section(QLatin1Char('='), 1)
                                    .split(QLatin1Char(','));
    const QRect inner = windowGeometry(window);
    // Without the property the text has no '=' and splits into a single part, so the inner area is
    // returned.
    if (extents.size() != 4)
        return inner;
    // Every side moves outward by its extent: "1, 1, 28, 1" around an inner 40,60 800x600 gives a
    // frame of 39,32 802x629.
    return inner.adjusted(-extents.at(0).toInt(), -extents.at(2).toInt(), extents.at(1).toInt(),
        extents.at(3).toInt());
}

QString Desktop::property(qulonglong window, const QString &name)
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name});
}

bool Desktop::windowVisible(qulonglong window)
{
    // Lists every visible window whose name matches the expression ".", that is any window with a
    // non-empty name, and looks for this id among them; an unmapped or destroyed window drops out.
    const QString visible = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
        QStringLiteral("--name"), QStringLiteral(".")});
    return visible.split(QLatin1Char('\n')).contains(QString::number(window));
}

void Desktop::focus(qulonglong window)
{
    // --sync makes xdotool wait for the focus change, and waitForFocus then confirms it for up to
    // 5 s.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
    waitForFocus(window);
}

qulonglong Desktop::focusedWindow()
{
    // No focused window or a failed tool gives "", which toULongLong turns into 0.
    return xdotool({QStringLiteral("getwindowfocus")}).toULongLong();
}

bool Desktop::waitForFocus(qulonglong window, int timeoutMs)
{
    // qWaitFor keeps processing the test's events while it polls; it returns true as soon as the
    // condition holds and false after timeoutMs.
    return QTest::qWaitFor([window] { return focusedWindow() == window; }, timeoutMs);
}

namespace {

int visibleWindowCount(qint64 pid)
{
    // Counts every visible window of the process, titled or not, so a menu's popup window raises
    // the count.
    return int(Desktop::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid)})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size());
}

} // namespace

void Desktop::menuCommand(qint64 pid, const QString &menuKey, const QString &itemKey)
{
    const int before = visibleWindowCount(pid);
    key(QStringLiteral("alt+") + menuKey);
    // The result is ignored, so after 5 s without a popup the item key is sent anyway.
    QTest::qWaitFor(
        [&] { return visibleWindowCount(pid) > before; }, 5000); // the menu's own window
    key(itemKey);
}

void Desktop::clickAt(QPoint screenPoint)
{
    xdotool({QStringLiteral("mousemove"), QString::number(screenPoint.x()),
        QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::key(const QString &keys)
{
    // Each blank-separated word becomes its own argument, so "Down Down Return" presses three keys
    // in turn, 60 ms apart.
    xdotool(QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
        + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void Desktop::typeText(const QString &text)
{
    // The text stays one argument and is typed a character at a time, 20 ms apart; unlike in
    // key(), blanks in it are typed.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

QImage Desktop::grabScreen()
{
    // Window 0 is the whole screen; RGB32 makes pixel() return opaque values that compare equal to
    // the qRgb() constants the tests use.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QRgb Desktop::pixelAt(QPoint screenPoint)
{
    // A 1x1 grab keeps each look short, which lets a busy loop time a change on screen closely.
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, screenPoint.x(), screenPoint.y(), 1, 1)
                             .toImage();
    // A failed grab reads as 0, which no opaque qRgb() colour equals.
    return image.isNull() ? 0 : QColor(image.pixel(0, 0)).rgb();
}

QRect Desktop::screenGeometry()
{
    return QGuiApplication::primaryScreen()->geometry();
}

void Desktop::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks the process to end first; kill() follows only when it has not ended within 5 s.
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

RunningProgram::RunningProgram(const QStringList &arguments, const QString &dataFolder)
{
    // Copies the test's environment as it is now, so variables set with qputenv beforehand, such
    // as PULSE_SERVER from SoundServer::start(), reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // m_ownData is declared before m_process and so already exists here; with no dataFolder given,
    // the program keeps its data there, and the folder goes away with the object.
    environment.insert(
        QStringLiteral("XDG_DATA_HOME"), dataFolder.isEmpty() ? m_ownData.path() : dataFolder);
    m_process.setProcessEnvironment(environment);
    // The program's output appears in the test's own log.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(ZELVANO_BINARY), arguments);
    // The result is not checked; a program that failed to start reports a pid() of 0.
    m_process.waitForStarted(10000);
}

RunningProgram::~RunningProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Killed at once, without the request to end that Desktop::stop() makes first.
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
    // Drawn and placed by the window manager before anyone looks at it: the
    // window manager gives the keyboard to a window once it has placed it.
    if (window)
        Desktop::waitForFocus(window);
    return window;
}

bool RunningProgram::waitForExit(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Waits in 50 ms slices until the process has ended or timeoutMs has passed.
    while (m_process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
        m_process.waitForFinished(50);
    return m_process.state() == QProcess::NotRunning;
}

int RunningProgram::exitCode() const
{
    // A crashed or killed program reads as -1, so a test that expects 0 fails.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}
