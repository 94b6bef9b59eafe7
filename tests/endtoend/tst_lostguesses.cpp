#include "SessionManager.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The real program is ended in the middle of play, in the ways a desktop
// ends programs, and the next start offers back exactly the guesses it had
// not saved; restored and saved, they give the file an uninterrupted save
// would have written. Each run has an X server of its own, so that one can
// be killed too. ZELVANO_KILL_REPEATS sets how often each way is tried.
// A logout through a session manager of the test's own ends it too.
namespace {

enum class Ending { Kill, Terminate, HangUp, XServerDies };

// An X server for one run of the program.
class XServer
{
public:
    XServer()
    {
        // Other X servers on the machine come and go; one that cannot be
        // reached is replaced.
        for (int attempt = 0; attempt < 3 && m_display.isEmpty(); ++attempt) {
            start();
            if (!m_display.isEmpty() && !reachable()) {
                stop();
                m_display.clear();
            }
        }
    }
    ~XServer() { stop(); }
    // Ends the server as a desktop ends, leaving nothing behind.
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                kill();
        }
    }
    // Ends it on the spot, as a crash does; its lock and socket go too.
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        if (!m_display.isEmpty()) {
            QFile::remove(QStringLiteral("/tmp/.X%1-lock").arg(m_display.mid(1)));
            QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(m_display.mid(1)));
        }
    }
    QString display() const { return m_display; }

private:
    void start()
    {
        // A display far above those that servers picking the first free one
        // take; one in use makes this server end at once. Without -noreset
        // the server starts over whenever its last client leaves, as each
        // xdotool call does, and turns clients away meanwhile.
        for (int tries = 0; tries < 20; ++tries) {
            const int number = 300 + int(QRandomGenerator::global()->bounded(600));
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_process.start(QStringLiteral("Xvfb"),
                {QStringLiteral(":%1").arg(number), "-noreset", "-nolisten", "tcp", "-screen", "0",
                    "1024x768x24"});
            m_process.waitForStarted(5000);
            QElapsedTimer timer;
            timer.start();
            while (m_process.state() == QProcess::Running && timer.elapsed() < 10000) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
                    m_display = QStringLiteral(":%1").arg(number);
                    return;
                }
                QTest::qWait(20);
            }
            stop();
        }
    }
    bool reachable() const
    {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
        return probe.waitForFinished(5000) && probe.exitCode() == 0;
    }

    QString m_display;
    QProcess m_process;
};

// The zelvano binary on its own X server, driven with xdotool.
class Program
{
public:
    Program(const XServer &server, const QString &dataHome, const QStringList &arguments = {},
        const QString &sessionManager = {})
        : m_display(server.display())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("SESSION_MANAGER"));
        if (!sessionManager.isEmpty())
            environment.insert(QStringLiteral("SESSION_MANAGER"), sessionManager);
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ZELVANO_BINARY), arguments);
        m_process.waitForStarted(10000);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString xdotool(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }
    // The program's visible window whose title matches the pattern, with
    // the keyboard given to it; 0 when none came within ten seconds.
    qulonglong focusWindow(const QString &titlePattern)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            const QString found = xdotool({"search", "--all", "--onlyvisible", "--pid",
                QString::number(m_process.processId()), "--name", titlePattern});
            if (!found.isEmpty()) {
                const QString window = found.section(QLatin1Char('\n'), 0, 0);
                QTest::qWait(200);
                xdotool({"windowfocus", "--sync", window});
                return window.toULongLong();
            }
            QTest::qWait(50);
        } while (timer.elapsed() < 10000);
        return 0;
    }
    void keys(const QStringList &keys) { xdotool(QStringList {"key", "--delay", "40"} + keys); }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    bool waitForExit() { return m_process.waitForFinished(10000); }
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    bool exitedNormally() const
    {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QString m_display;
    QProcess m_process;
};

// The unsaved guesses in the history, as the lines a save writes.
QByteArray unsavedLines(const QString &dataHome, int *count = nullptr)
{
    QByteArray lines;
    int rows = 0;
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        database.setDatabaseName(QDir(dataHome).filePath(QStringLiteral("Zelvano/history.sqlite")));
        if (database.open()) {
            QSqlQuery query(
                QStringLiteral("SELECT guess, target FROM guesses WHERE state = 0 ORDER BY id"),
                database);
            while (query.next()) {
                lines += QByteArray::number(query.value(0).toInt()) + ','
                    + QByteArray::number(query.value(1).toInt()) + "\r\n";
                ++rows;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    if (count)
        *count = rows;
    return lines;
}

} // namespace

class LostGuessesTest : public QObject
{
    Q_OBJECT

private slots:
    void anEndedProgramsGuessesComeBack_data();
    void anEndedProgramsGuessesComeBack();
    void aLogout_data();
    void aLogout();
};

void LostGuessesTest::anEndedProgramsGuessesComeBack_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("kill -9") << Ending::Kill;
    QTest::newRow("SIGTERM") << Ending::Terminate;
    QTest::newRow("SIGHUP") << Ending::HangUp;
    QTest::newRow("the X server is killed") << Ending::XServerDies;
}

void LostGuessesTest::anEndedProgramsGuessesComeBack()
{
    QFETCH(Ending, ending);
    const int repeats = qEnvironmentVariableIsSet("ZELVANO_KILL_REPEATS")
        ? qEnvironmentVariableIntValue("ZELVANO_KILL_REPEATS")
        : 2;
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int round = 0; round < repeats; ++round) {
        const QString where = QStringLiteral("round %1, seed %2").arg(round).arg(seed);
        QTemporaryDir dir;
        const QString dataHome = dir.filePath(QStringLiteral("data"));
        const QString path = dir.filePath(QStringLiteral("week.zelv"));
        const QByteArray before("2,2\r\n1,2\r\n");
        QVERIFY(TestFiles::write(path, before));

        QStringList typed;
        {
            XServer server;
            QVERIFY2(!server.display().isEmpty(), "no X server");
            Program program(server, dataHome, {path});
            QVERIFY2(program.focusWindow(QStringLiteral("week.zelv - Zelvano")), qPrintable(where));
            const int guesses = random.bounded(1, 13);
            for (int i = 0; i < guesses; ++i)
                typed << QString::number(random.bounded(1, 3));
            program.keys(typed);
            // Every key has been played once the history holds it.
            QElapsedTimer timer;
            timer.start();
            int written = 0;
            while (unsavedLines(dataHome, &written), written < guesses && timer.elapsed() < 10000)
                QTest::qWait(50);
            QCOMPARE(written, guesses);
            QTest::qWait(random.bounded(0, 300));
            switch (ending) {
            case Ending::Kill:
                program.signal(SIGKILL);
                break;
            case Ending::Terminate:
                program.signal(SIGTERM);
                break;
            case Ending::HangUp:
                program.signal(SIGHUP);
                break;
            case Ending::XServerDies:
                server.kill();
                break;
            }
            QVERIFY2(program.waitForExit(), qPrintable(where));
            if (ending == Ending::Terminate || ending == Ending::HangUp)
                QVERIFY2(program.exitedNormally(), qPrintable(where));
        }
        QByteArray lost = unsavedLines(dataHome);
        QByteArray typedGuesses;
        for (const QByteArray &line : lost.split('\n'))
            typedGuesses += line.left(1);
        QCOMPARE(QString::fromLatin1(typedGuesses), typed.join(QString()));

        XServer server;
        Program next(server, dataHome);
        QVERIFY2(next.focusWindow(QStringLiteral("^Zelvano$")), qPrintable(where)); // the offer
        next.keys({"Return"}); // Restore
        QVERIFY2(next.focusWindow(QStringLiteral("^week.zelv - Zelvano$")), qPrintable(where));
        next.keys({"alt+f", "s"});
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::read(path), before + lost, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(unsavedLines(dataHome), QByteArray(), 5000);
        next.signal(SIGTERM);
        QVERIFY(next.waitForExit());
    }
}

void LostGuessesTest::aLogout_data()
{
    QTest::addColumn<bool>("interaction");
    QTest::newRow("that allows no questions: nothing is asked, nothing lost") << false;
    QTest::newRow("that allows questions: the save question, answered No") << true;
}

void LostGuessesTest::aLogout()
{
    QFETCH(bool, interaction);
    QTemporaryDir dir;
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    SessionManager manager;
    QVERIFY(!manager.address().isEmpty());
    XServer server;
    Program program(server, dataHome, {}, manager.address());
    QVERIFY(program.focusWindow(QStringLiteral("My Statistics1 - Zelvano")));
    QTRY_VERIFY_WITH_TIMEOUT(manager.hasClient(), 5000);
    program.keys({"1", "2", "1"});
    int unsaved = 0;
    QTRY_COMPARE_WITH_TIMEOUT((unsavedLines(dataHome, &unsaved), unsaved), 3, 5000);

    manager.saveYourself(interaction);
    if (interaction) {
        QVERIFY(program.focusWindow(QStringLiteral("^Zelvano$"))); // the save question
        program.keys({"alt+n"});
    }
    QTRY_VERIFY_WITH_TIMEOUT(manager.savedItself(), 5000);
    QCOMPARE(manager.interactionRequests(), interaction ? 1 : 0);
    manager.die();
    QTRY_VERIFY_WITH_TIMEOUT(program.hasEnded(), 10000);

    // Without questions the guesses wait for the next start; answered No,
    // they are given up and offered no more.
    unsavedLines(dataHome, &unsaved);
    QCOMPARE(unsaved, interaction ? 0 : 3);
}

QTEST_GUILESS_MAIN(LostGuessesTest)
#include "tst_lostguesses.moc"
