#include "document/StatisticsFile.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "platform/Error.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Records = QList<QPair<int, int>>; // (guess, target) pairs

namespace {

GuessRecord guessRecord(const Records &records)
{
    GuessRecord record;
    for (const auto &[guess, target] : records) {
        record.Guesses.append(qint16(guess));
        record.Targets.append(qint16(target));
    }
    return record;
}

Records records(const GuessRecord &record)
{
    Records result;
    for (qsizetype i = 0; i < record.Guesses.size(); ++i)
        result.append({record.Guesses.at(i), record.Targets.at(i)});
    return result;
}

// The message of the Error the call throws; empty when it throws none.
template <typename Call>
QString failure(Call call)
{
    try {
        call();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

const QString SomeFile = QStringLiteral("/data/week.zelv");

} // namespace

class StatisticsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
    }

    void cleanup() { m_folder.reset(); }

    void writtenBytes_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("no records, zero bytes") << Records{} << QByteArray("");
        QTest::newRow("worked example, 15 bytes")
            << Records{{2, 2}, {1, 3}, {3, 3}}
            << QByteArray::fromHex("322C320D0A" "312C330D0A" "332C330D0A");
        QTest::newRow("12,7 is 6 bytes") << Records{{12, 7}} << QByteArray::fromHex("31322C370D0A");
        QTest::newRow("zeros") << Records{{0, 0}} << QByteArray("0,0\r\n");
        QTest::newRow("extremes read from a file") << Records{{-32768, 32767}, {-5, 300}}
                                                   << QByteArray("-32768,32767\r\n-5,300\r\n");
    }

    void writtenBytes()
    {
        QFETCH(Records, records);
        QFETCH(QByteArray, bytes);
        const QString path = m_folder->filePath("stats.zelv");

        StatisticsFile::write(path, guessRecord(records));

        QCOMPARE(TestFiles::read(path), bytes);
        QCOMPARE(QFileInfo(path).size(), bytes.size());
        QCOMPARE(::records(StatisticsFile::read(path)), records);
    }

    void writeReplacesALongerFileCompletely()
    {
        const QString path = m_folder->filePath("stats.zelv");
        QVERIFY(TestFiles::write(path, TestFiles::misses(50)));

        StatisticsFile::write(path, guessRecord({{4, 4}}));
        QCOMPARE(TestFiles::read(path), QByteArray("4,4\r\n"));
        StatisticsFile::write(path, GuessRecord());
        QCOMPARE(TestFiles::read(path), QByteArray());
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(TestFiles::entries(m_folder->path()), QStringList{"stats.zelv"});
    }

    void accepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Records>("records");

        QTest::newRow("empty file") << QByteArray("") << Records{};
        QTest::newRow("worked example") << QByteArray("2,2\r\n1,3\r\n3,3\r\n")
                                        << Records{{2, 2}, {1, 3}, {3, 3}};
        QTest::newRow("not checked against the cards") << QByteArray("0,0\r\n9,40\r\n")
                                                       << Records{{0, 0}, {9, 40}};
        QTest::newRow("range limits") << QByteArray("-32768,32767\r\n")
                                      << Records{{-32768, 32767}};
        QTest::newRow("last line without line end") << QByteArray("1,2\r\n3,4")
                                                    << Records{{1, 2}, {3, 4}};
        QTest::newRow("LF line ends") << QByteArray("1,2\n3,4\n") << Records{{1, 2}, {3, 4}};
        QTest::newRow("LF and CR LF mixed") << QByteArray("1,2\n3,4\r\n5,5")
                                            << Records{{1, 2}, {3, 4}, {5, 5}};
    }

    void accepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Records, records);
        QCOMPARE(::records(StatisticsFile::parse(bytes, SomeFile)), records);
    }

    void rejectedWithLineAndReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        const QString empty = "the line is empty";
        const QString noComma = "separated by a comma";
        const QString notNumber = "is not a whole number";
        const QString missing = "a number is missing";
        const QString range = "outside the range -32768 to 32767";
        const QString loneCR = "CR";

        QTest::newRow("only a line end") << QByteArray("\r\n") << 1 << empty;
        QTest::newRow("blank line between") << QByteArray("1,2\r\n\r\n3,4\r\n") << 2 << empty;
        QTest::newRow("blank line at the end") << QByteArray("1,2\r\n\r\n") << 2 << empty;
        QTest::newRow("blank before") << QByteArray(" 1,2\r\n") << 1 << notNumber;
        QTest::newRow("blank after the comma") << QByteArray("1, 2\r\n") << 1 << notNumber;
        QTest::newRow("blank at the end") << QByteArray("1,2 \r\n") << 1 << notNumber;
        QTest::newRow("tab") << QByteArray("1\t,2\r\n") << 1 << notNumber;
        QTest::newRow("word") << QByteArray("1,2\r\nthree,3\r\n") << 2 << notNumber;
        QTest::newRow("single number") << QByteArray("3\r\n") << 1 << noComma;
        QTest::newRow("single number last, no line end") << QByteArray("1,2\r\n3") << 2 << noComma;
        QTest::newRow("three numbers") << QByteArray("1,2,3\r\n") << 1 << "more than two numbers";
        QTest::newRow("fields on two lines") << QByteArray("1,\r\n2\r\n") << 1 << missing;
        QTest::newRow("guess missing") << QByteArray(",2\r\n") << 1 << missing;
        QTest::newRow("above the range") << QByteArray("32768,1\r\n") << 1 << range;
        QTest::newRow("below the range") << QByteArray("1,-32769\r\n") << 1 << range;
        QTest::newRow("far outside the range") << QByteArray("99999999999999999999,1\r\n") << 1
                                               << range;
        QTest::newRow("lone CR between lines") << QByteArray("1,2\r3,4\r\n") << 1 << loneCR;
        QTest::newRow("lone CR at the end") << QByteArray("1,2\r\n3,4\r") << 2 << loneCR;
        QTest::newRow("CR CR LF") << QByteArray("1,2\r\r\n") << 1 << loneCR;
        QTest::newRow("fraction") << QByteArray("1.5,2\r\n") << 1 << notNumber;
        QTest::newRow("plus sign") << QByteArray("+3,2\r\n") << 1 << notNumber;
        QTest::newRow("minus alone") << QByteArray("-,2\r\n") << 1 << notNumber;
        QTest::newRow("quotes") << QByteArray("\"1\",\"2\"\r\n") << 1 << notNumber;
        QTest::newRow("long field, as in a file of another kind")
            << QByteArray(100000, 'x') + ",1\r\n" << 1 << notNumber;
        QTest::newRow("third line after good ones") << QByteArray("1,1\r\n2,2\r\nx,3\r\n") << 3
                                                    << notNumber;
    }

    void rejectedWithLineAndReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);

        const QString message = failure([&] { StatisticsFile::parse(bytes, SomeFile); });

        QVERIFY2(message.contains(SomeFile), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Line %1:").arg(line)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.size() < 200, "a message box has to be able to show it");
    }

    void fileThatCannotBeReadFails_data()
    {
        QTest::addColumn<QString>("name");

        QTest::newRow("missing") << "missing.zelv";
        QTest::newRow("folder") << "sub";
    }

    void fileThatCannotBeReadFails()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        const QString path = m_folder->filePath(name);

        const QString message = failure([&] { StatisticsFile::read(path); });

        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    }

    void failedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");

        QTest::newRow("disk full part-way") << "stats.zelv" << true;
        QTest::newRow("missing folder") << "none/stats.zelv" << false;
        QTest::newRow("name of a folder") << "sub" << false;
    }

    void failedWriteLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        const QByteArray old("9,9\r\n8,8\r\n");
        QVERIFY(TestFiles::write(m_folder->filePath("stats.zelv"), old));
        const QString path = m_folder->filePath(name);
        const GuessRecord record = guessRecord(Records(100, {12, 7}));

        QString message;
        {
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(64);
            message = failure([&] { StatisticsFile::write(path, record); });
        }

        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(TestFiles::read(m_folder->filePath("stats.zelv")), old);
        QCOMPARE(TestFiles::entries(m_folder->path()), (QStringList{"stats.zelv", "sub"}));
        QVERIFY(TestFiles::entries(m_folder->filePath("sub")).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(StatisticsFileTest)
#include "tst_statisticsfile.moc"
