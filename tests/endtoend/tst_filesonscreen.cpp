// The statistics file as users meet it on the desktop: two windows on one
// file, a pipe picked in the Open dialog, and file names that look like
// options or that the system cannot open.

#include "Desktop.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A message box of the program: a window titled exactly "Zelvano". 0 when
// none shows within the time.
qulonglong messageBox(qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    do {
        const QString found = Desktop::xdotool({"search", "--all", "--onlyvisible", "--pid",
            QString::number(pid), "--name", "^Zelvano$"});
        if (!found.isEmpty())
            return found.section(QLatin1Char('\n'), 0, 0).toULongLong();
        QTest::qWait(50);
    } while (timer.elapsed() < timeoutMs);
    return 0;
}

// A menu command of the window by its access keys, as "f", "s" for File, Save.
void menuCommand(
    RunningProgram &program, qulonglong window, const QString &menuKey, const QString &itemKey)
{
    Desktop::focus(window);
    Desktop::menuCommand(program.pid(), menuKey, itemKey);
}

// Guesses with the digit keys, which play like clicks on the cards.
void guess(qulonglong window, int times)
{
    Desktop::focus(window);
    for (int i = 0; i < times; ++i)
        Desktop::key(QStringLiteral("1"));
}

} // namespace

class FilesOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void twoWindowsOnOneFile_data();
    void twoWindowsOnOneFile();
    void pipeInTheOpenDialogIsRefusedAtOnce();
    void namesThatLookLikeQtOptionsAreFiles_data();
    void namesThatLookLikeQtOptionsAreFiles();
    void pathsTheSystemCannotOpenAreReported_data();
    void pathsTheSystemCannotOpenAreReported();
};

void FilesOnScreen::twoWindowsOnOneFile_data()
{
    QTest::addColumn<bool>("firstSavesFirst");
    QTest::addColumn<QString>("answer"); // to the second save's question
    QTest::addColumn<QString>("outcome"); // "added", "overwritten" or "kept apart"

    for (const bool firstSavesFirst : {true, false}) {
        const char *order
            = firstSavesFirst ? "first window saves first" : "second window saves first";
        QTest::addRow("%s, Return adds to the file", order) << firstSavesFirst << "Return"
                                                            << "added";
        QTest::addRow("%s, No overwrites", order) << firstSavesFirst << "alt+n"
                                                  << "overwritten";
        QTest::addRow("%s, Escape keeps them apart", order) << firstSavesFirst << "Escape"
                                                            << "kept apart";
    }
}

// Both windows read the file; one saves, then the other. The later save
// asks before it touches what the earlier one saved, and by default adds
// its own new guesses to the file as it now stands. No guess is lost.
void FilesOnScreen::twoWindowsOnOneFile()
{
    QFETCH(bool, firstSavesFirst);
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stats.zelv"));
    const QByteArray old("2,2\r\n1,3\r\n3,3\r\n");
    QVERIFY(TestFiles::write(path, old));
    RunningProgram first({path});
    const qulonglong firstWindow = first.mainWindow(QStringLiteral("stats.zelv - Zelvano"));
    RunningProgram second({path});
    const qulonglong secondWindow = second.mainWindow(QStringLiteral("stats.zelv - Zelvano"));
    QVERIFY(firstWindow && secondWindow);

    RunningProgram &earlier = firstSavesFirst ? first : second;
    RunningProgram &later = firstSavesFirst ? second : first;
    const qulonglong earlierWindow = firstSavesFirst ? firstWindow : secondWindow;
    const qulonglong laterWindow = firstSavesFirst ? secondWindow : firstWindow;

    guess(earlierWindow, 2);
    menuCommand(earlier, earlierWindow, "f", "s");
    QTRY_COMPARE_WITH_TIMEOUT(TestFiles::read(path).count('\n'), 5, 5000);
    const QByteArray earlierSaved = TestFiles::read(path);
    QVERIFY(!messageBox(earlier.pid(), 300)); // the file was still as it read it

    guess(laterWindow, 3);
    menuCommand(later, laterWindow, "f", "s");
    const qulonglong question = messageBox(later.pid(), 5000);
    QVERIFY(question);
    Desktop::focus(question);
    Desktop::key(answer);
    QTRY_VERIFY_WITH_TIMEOUT(!Desktop::windowVisible(question), 5000);
    QTest::qWait(300);

    const QByteArray saved = TestFiles::read(path);
    if (outcome == "added") {
        // Both windows' guesses: the earlier one's, then the later one's.
        QCOMPARE(saved.count('\n'), 8);
        QVERIFY(saved.startsWith(earlierSaved));
        QVERIFY(saved.sliced(earlierSaved.size()).startsWith("1,"));
    } else if (outcome == "overwritten") {
        QCOMPARE(saved.count('\n'), 6);
        QVERIFY(saved.startsWith(old));
    } else {
        QCOMPARE(saved, earlierSaved);
        // The later window's guesses are still there, unsaved: closing asks.
        menuCommand(later, laterWindow, "f", "x");
        const qulonglong saveChanges = messageBox(later.pid(), 5000);
        QVERIFY(saveChanges);
        Desktop::focus(saveChanges);
        Desktop::key(QStringLiteral("alt+n"));
        QVERIFY(later.waitForExit());
        QCOMPARE(TestFiles::read(path), earlierSaved);
        return;
    }
    menuCommand(later, laterWindow, "f", "x");
    QVERIFY(later.waitForExit()); // saved: nothing to ask
    QCOMPARE(TestFiles::read(path), saved);
}

// Opening a pipe that nobody writes to must not wait for a writer: the
// program answers within a second and stays usable.
void FilesOnScreen::pipeInTheOpenDialogIsRefusedAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe.zelv"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);

    menuCommand(program, window, "f", "o");
    const qulonglong dialog = Desktop::findWindow(program.pid(), QStringLiteral("Open File"));
    QVERIFY(dialog);
    Desktop::focus(dialog);
    Desktop::typeText(path);
    QElapsedTimer answered;
    answered.start();
    Desktop::key(QStringLiteral("Return"));
    const qulonglong refusal = messageBox(program.pid(), 3000);
    const qint64 elapsed = answered.elapsed();

    QVERIFY(refusal);
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("answered after %1 ms").arg(elapsed)));
    Desktop::focus(refusal);
    Desktop::key(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(
        Desktop::windowTitle(window), QStringLiteral("My Statistics2 - Zelvano"), 5000);
    menuCommand(program, window, "f", "x");
    QVERIFY(program.waitForExit());
}

void FilesOnScreen::namesThatLookLikeQtOptionsAreFiles_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("-reverse") << QStringList {"-reverse"};
    // Taken by Qt, it would keep the window off the screen.
    QTest::newRow("-platform offscreen") << QStringList {"-platform", "offscreen"};
    QTest::newRow("-title") << QStringList {"-title", "other"};
}

void FilesOnScreen::namesThatLookLikeQtOptionsAreFiles()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString name = arguments.join(QLatin1Char(' '));
    QVERIFY(TestFiles::write(dir.filePath(name), "1,1\r\n"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    RunningProgram program(arguments);
    QDir::setCurrent(previous);

    // A file without extension has a title that ends in a dot.
    const qulonglong window = program.mainWindow(name + QStringLiteral(". - Zelvano"));
    QVERIFY(window);
    QCOMPARE(Desktop::windowTitle(window), name + QStringLiteral(". - Zelvano"));
}

void FilesOnScreen::pathsTheSystemCannotOpenAreReported_data()
{
    QTest::addColumn<QByteArray>("name"); // in the folder, as bytes
    QTest::addColumn<bool>("pipe"); // else a statistics file

    QTest::newRow("a name in bytes that are no UTF-8") << QByteArray("caf\xE9.zelv") << false;
    QTest::newRow("a path longer than the system takes") << QByteArray(5000, 'a') << false;
    // Refused as the Open dialog refuses it, not silently.
    QTest::newRow("a pipe") << QByteArray("pipe.zelv") << true;
}

// The path goes to the program as raw bytes, through the shell, as a user's
// command line would give it.
void FilesOnScreen::pathsTheSystemCannotOpenAreReported()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, pipe);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    if (pipe)
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    const int fd = pipe ? -1 : ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
    if (fd >= 0) {
        QCOMPARE(::write(fd, "1,1\r\n", 5), ssize_t(5));
        ::close(fd);
    }
    QString octal; // every byte as printf's \ooo
    for (const char byte : path)
        octal += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setProgram(QStringLiteral("/bin/sh"));
    program.setArguments({"-c", "exec \"$0\" \"$(printf \"$1\")\"", ZELVANO_BINARY, octal});
    program.start();
    QVERIFY(program.waitForStarted());

    const qulonglong message = messageBox(program.processId(), 10000);
    QVERIFY(message);
    Desktop::focus(message);
    Desktop::key(QStringLiteral("Return"));
    const qulonglong window
        = Desktop::findWindow(program.processId(), QStringLiteral("My Statistics1 - Zelvano"));
    QVERIFY(window);
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(FilesOnScreen)
#include "tst_filesonscreen.moc"
