/*
 * Checks that commandLineText turns a main()-style argc/argv into one string: the arguments after
 * the program's path, each exactly as given and decoded as UTF-8, joined by single blanks. Qt's
 * own options are kept as plain text.
 */
#include "app/CommandLine.h"

#include <QTest>
#include <vector>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsBecomeOneTextAsGiven_data()
    {
        QTest::addColumn<QByteArrayList>("arguments"); // after the program's path
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << QByteArrayList {} << "";
        QTest::newRow("one path") << QByteArrayList {"/data/week.zelv"} << "/data/week.zelv";
        QTest::newRow("blanks need no quotes")
            << QByteArrayList {"/data/my", "week.zelv"} << "/data/my week.zelv";
        QTest::newRow("quotes are kept") << QByteArrayList {"\"week.zelv\""} << "\"week.zelv\"";
        // One blank goes between each pair of arguments, so the empty argument leaves two blanks
        // in a row.
        QTest::newRow("an empty argument keeps its blank")
            << QByteArrayList {"a", "", "b"} << "a  b";
        // Options of Qt's are file names here.
        QTest::newRow("-reverse") << QByteArrayList {"-reverse"} << "-reverse";
        QTest::newRow("-platform offscreen")
            << QByteArrayList {"-platform", "offscreen"} << "-platform offscreen";
        QTest::newRow("--style=x") << QByteArrayList {"--style=x"} << "--style=x";
        QTest::newRow("UTF-8") << QByteArrayList {"/data/Woche \xC3\xBC.zelv"}
                               << QString::fromUtf8("/data/Woche \xC3\xBC.zelv");
        QTest::newRow("long path") << QByteArrayList {QByteArray(5000, 'a')} << QString(5000, 'a');
    }

    void argumentsBecomeOneTextAsGiven()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, text);
        // all owns the bytes and argv only points into it, so all must stay alive until the call
        // returns; the trailing null mirrors argv[argc] in main.
        QByteArrayList all {"zelvano"};
        all += arguments;
        std::vector<char *> argv;
        for (QByteArray &argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        QCOMPARE(commandLineText(int(all.size()), argv.data()), text);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
