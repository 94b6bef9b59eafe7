/*
 * Checks both sides of the informational options. infoOption classifies a main()-style argument
 * list. The real program binary is started as a child process without a display, and its standard
 * output must carry the usage or version text. runWithoutDisplay prepares the environment and
 * collects the result. A run that times out or crashes comes back with exit code -1, which the
 * checks for exit code 0 then report.
 */
#include "VersionInfo.h"
#include "app/InfoOptions.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <vector>

// --help, -h and --version answer without a window; every other command line
// stays a file path for the game.
class TestInfoOptions : public QObject
{
    Q_OBJECT

private slots:
    void recognisesOnlyASingleExactOption_data();
    void recognisesOnlyASingleExactOption();
    void answersOnStandardOutputWithoutADisplay_data();
    void answersOnStandardOutputWithoutADisplay();
    void helpFollowsTheUsersLanguage();
};

namespace {

// Runs the real program as from a terminal without any display (a window
// could not open: Qt would abort) in the given language.
struct ProgramRun
{
    // -1 remains when the run did not finish normally, so such a run can never pass a check for 0.
    int exitCode = -1;
    QString output;
    QByteArray errors;
};

ProgramRun runWithoutDisplay(const QString &option, const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables no display can be reached and no platform is forced, so any attempt
    // to open a window fails the run rather than showing one. The locale variables are removed so
    // that LANG alone chooses the language.
    for (const char *name :
        {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert("LANG", language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVANO_BINARY), {option});
    // The run gets ten seconds at most; a timeout or crash returns the default result.
    if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
        program.readAllStandardError()};
}

} // namespace

void TestInfoOptions::recognisesOnlyASingleExactOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<InfoOption>("expected");
    // Only a list of exactly one argument that equals --help, -h or --version counts. Prefixes,
    // extra words, trailing blanks, other letter case and single-dash forms all stay file paths.
    QTest::newRow("nothing") << QStringList() << InfoOption::None;
    QTest::newRow("--help") << QStringList {"--help"} << InfoOption::Help;
    QTest::newRow("-h") << QStringList {"-h"} << InfoOption::Help;
    QTest::newRow("--version") << QStringList {"--version"} << InfoOption::Version;
    QTest::newRow("a file") << QStringList {"stats.zelv"} << InfoOption::None;
    QTest::newRow("./--help") << QStringList {"./--help"} << InfoOption::None;
    QTest::newRow("--help with a word after it")
        << QStringList {"--help", "me"} << InfoOption::None;
    QTest::newRow("--version after a word") << QStringList {"my", "--version"} << InfoOption::None;
    QTest::newRow("--help with a blank") << QStringList {"--help "} << InfoOption::None;
    QTest::newRow("other case") << QStringList {"--Version"} << InfoOption::None;
    QTest::newRow("single dash") << QStringList {"-help"} << InfoOption::None;
    QTest::newRow("Qt's own option") << QStringList {"-platform"} << InfoOption::None;
}

void TestInfoOptions::recognisesOnlyASingleExactOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(InfoOption, expected);
    // bytes owns the encoded arguments. The pointers are gathered only after it is complete,
    // because a later push_back could move its elements.
    std::vector<QByteArray> bytes {"zelvano"};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);
    QCOMPARE(infoOption(int(bytes.size()), argv.data()), expected);
}

void TestInfoOptions::answersOnStandardOutputWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    // The text is built in the test process, where no translator is installed, so it is the
    // English text that the C.UTF-8 run has to print.
    const QString usage = infoOptionText(InfoOption::Help);
    QTest::newRow("--help") << "--help" << usage;
    QTest::newRow("-h") << "-h" << usage;
    QTest::newRow("--version") << "--version"
                               << QStringLiteral("Zelvano %1\n").arg(QLatin1String(App::Version));
}

void TestInfoOptions::answersOnStandardOutputWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // This checks the table itself, so a wrong or empty expected text cannot let a matching wrong
    // output pass.
    QVERIFY(expected.startsWith(option == "--version" ? "Zelvano " : "Usage: zelvano"));

    const ProgramRun run = runWithoutDisplay(option, QStringLiteral("C.UTF-8"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, expected);
    // Nothing may go to standard error, so not even a warning about the missing display is
    // allowed.
    QCOMPARE(run.errors, QByteArray());
}

void TestInfoOptions::helpFollowsTheUsersLanguage()
{
    const ProgramRun run
        = runWithoutDisplay(QStringLiteral("--help"), QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(
        run.output.startsWith(QStringLiteral("Aufruf: zelvano [DATEI]\n")), qPrintable(run.output));
}

QTEST_GUILESS_MAIN(TestInfoOptions)
#include "tst_infooptions.moc"
