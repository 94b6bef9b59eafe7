#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Drives the X display the way a user does, through xdotool, and looks at
// it through screenshots. Nothing here reaches into the program under test.
namespace Desktop {

// Runs a command-line tool (xdotool, xprop, wmctrl ...); returns its
// standard output, trimmed ("" when it failed).
QString run(const QString &program, const QStringList &arguments);
QString xdotool(const QStringList &arguments);

// The first visible window of the process whose title contains `title`,
// waiting up to `timeoutMs` for it. 0 when none appeared.
qulonglong findWindow(qint64 pid, const QString &title, int timeoutMs = 10000);
QString windowTitle(qulonglong window);
// The window's inner area on the screen, and the same with the window
// manager's frame around it.
QRect windowGeometry(qulonglong window);
QRect frameGeometry(qulonglong window);
// A property of the window as xprop shows it, "NAME(TYPE) = value".
QString property(qulonglong window, const QString &name);
// True while the window exists and is mapped.
bool windowVisible(qulonglong window);

// Gives the window the keyboard, as a click into it would; the window
// manager does so by itself for a window that has just opened.
void focus(qulonglong window);
// The window that has the keyboard (0 when none has).
qulonglong focusedWindow();
// Waits up to `timeoutMs` until the window has the keyboard, as the window
// manager gives it to a window that has just opened; true when it has.
bool waitForFocus(qulonglong window, int timeoutMs = 5000);
// A menu command by its access keys, as "f", "s" for File, Save, typed into
// the window that has the keyboard: the item's key once the menu shows.
void menuCommand(qint64 pid, const QString &menuKey, const QString &itemKey);
void clickAt(QPoint screenPoint);
// Keys in xdotool's names, one after the other: "alt+f", "Down Return".
void key(const QString &keys);
void typeText(const QString &text);

QImage grabScreen();

// Ends a helper process the test started (a sound server, a compositor):
// asked to end first, killed when it does not.
void stop(QProcess &process);
// One pixel of the screen, read quickly enough to time what it shows.
QRgb pixelAt(QPoint screenPoint);
QRect screenGeometry();

} // namespace Desktop

// The real zelvano binary, started as a user would start it. It keeps its
// data (the history of play) in dataFolder, or in a folder of its own that
// goes with it.
class RunningProgram
{
public:
    explicit RunningProgram(const QStringList &arguments = {}, const QString &dataFolder = {});
    ~RunningProgram();

    qint64 pid() const;
    // The main window, once its title contains `title` and it has had a
    // moment to draw itself.
    qulonglong mainWindow(const QString &title = QStringLiteral(" - Zelvano"));
    // Waits for the program to end; true when it ended in time.
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const;

private:
    QTemporaryDir m_ownData;
    QProcess m_process;
};
