/*
 * Tests StatisticsFile, which turns a GuessRecord of paired guesses and targets into lines of
 * "guess,target" ended by CR LF, parses such bytes back, and reads and writes them on disk. Each
 * test row gets a fresh temporary folder from init. Cleanup clears any read or sync hooks
 * installed through setSystemCalls. Helpers convert between (guess, target) pairs and the two
 * parallel lists of a GuessRecord, and turn a thrown Error into its message so each test can check
 * what the message names: the file, the line and the reason. The tests cover the exact bytes
 * written, accepted and refused input, short, failing and racing reads, saves that fail, kept
 * metadata, hard and symbolic links, pipes and leftover copies.
 */
#include "document/StatisticsFile.h"

#include "FaultyReads.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "platform/Error.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using Records = QList<QPair<int, int>>; // (guess, target) pairs

namespace {

// Splits the pairs into Guesses and Targets at the same index. Each value is narrowed to qint16,
// so every row here keeps its numbers within -32768 to 32767.
GuessRecord guessRecord(const Records &records)
{
    GuessRecord record;
    for (const auto &[guess, target] : records) {
        record.Guesses.append(qint16(guess));
        record.Targets.append(qint16(target));
    }
    return record;
}

// Inverse of guessRecord, pairing entries by index. Targets must be at least as long as Guesses,
// because at(i) is used on both lists.
Records records(const GuessRecord &record)
{
    Records result;
    for (qsizetype i = 0; i < record.Guesses.size(); ++i)
        result.append({record.Guesses.at(i), record.Targets.at(i)});
    return result;
}

// The message of the Error the call throws; empty when it throws none.
template<typename Call> QString failure(Call call)
{
    // Only Error is caught, so any other exception leaves the test function and fails it.
    try {
        call();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

// Only passed to parse as the name to put in messages; nothing is read from or written to this
// path.
const QString SomeFile = QStringLiteral("/data/week.zelv");

// File sizes from a single record up to a full record, with the sizes around
// a page and around the reader's first guess of the line count.
const QList<int> RecordCounts {1, 2, 20, 819, 820, 821, GuessRecord::MaxRecords};

// status is meaningful only when found is true.
struct StatusOfFile
{
    struct stat status;
    bool found;
};

StatusOfFile statusOf(const QString &path)
{
    StatusOfFile result;
    // stat follows symbolic links, so this describes the file a link points to.
    result.found = ::stat(QFile::encodeName(path).constData(), &result.status) == 0;
    return result;
}

} // namespace

// Lets FaultyReads::Fault be the type of a QTest data column in readFailingPartWayFails_data.
Q_DECLARE_METATYPE(FaultyReads::Fault)

class StatisticsFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every data row, so each row starts with an empty folder.
    // fileThatCannotBeReadFails relies on this, because it creates "sub" and the pipe again on
    // every row.
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
    }

    void cleanup()
    {
        // The hooks are static state of StatisticsFile. Clearing them here keeps one test's
        // injected reads or syncs from reaching the next test.
        StatisticsFile::setSystemCalls({});
        // Destroying the QTemporaryDir removes the folder and everything the test left in it.
        m_folder.reset();
    }

    void writtenBytes_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<QByteArray>("bytes");

        // An empty record is written as a file of zero bytes, with no line end.
        QTest::newRow("no records, zero bytes") << Records {} << QByteArray("");
        // Three lines of one digit, a comma, one digit and CR LF: 3 × 5 = 15 bytes.
        QTest::newRow("worked example, 15 bytes") << Records {{2, 2}, {1, 3}, {3, 3}}
                                                  << QByteArray::fromHex("322C320D0A"
                                                                         "312C330D0A"
                                                                         "332C330D0A");
        // "12" (2 bytes) + "," (1) + "7" (1) + CR LF (2) = 6 bytes.
        QTest::newRow("12,7 is 6 bytes")
            << Records {{12, 7}} << QByteArray::fromHex("31322C370D0A");
        QTest::newRow("zeros") << Records {{0, 0}} << QByteArray("0,0\r\n");
        // The qint16 limits: the minus sign is written and no padding is added.
        QTest::newRow("extremes read from a file")
            << Records {{-32768, 32767}, {-5, 300}} << QByteArray("-32768,32767\r\n-5,300\r\n");
    }

    void writtenBytes()
    {
        QFETCH(Records, records);
        QFETCH(QByteArray, bytes);
        const QString path = m_folder->filePath("stats.zelv");

        // write runs on the real file system here; no hooks are installed.
        StatisticsFile::write(path, guessRecord(records));

        QCOMPARE(TestFiles::read(path), bytes);
        // The size check is on disk, apart from the content check, so a written file holds nothing
        // past the last line end.
        QCOMPARE(QFileInfo(path).size(), bytes.size());
        // A round trip through read must give back exactly the pairs that were written.
        QCOMPARE(::records(StatisticsFile::read(path)), records);
    }

    void writeReplacesALongerFileCompletely()
    {
        const QString path = m_folder->filePath("stats.zelv");
        // The first file is much longer than either save below, so leftover bytes from it would
        // show up in the reads that follow.
        QVERIFY(TestFiles::write(path, TestFiles::misses(50)));

        StatisticsFile::write(path, guessRecord({{4, 4}}));
        QCOMPARE(TestFiles::read(path), QByteArray("4,4\r\n"));
        // Saving an empty record leaves an empty file; the file is not removed.
        StatisticsFile::write(path, GuessRecord());
        QCOMPARE(TestFiles::read(path), QByteArray());
        QCOMPARE(QFileInfo(path).size(), 0);
        // No temporary file is left beside the saved one.
        QCOMPARE(TestFiles::entries(m_folder->path()), QStringList {"stats.zelv"});
    }

    void accepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Records>("records");

        QTest::newRow("empty file") << QByteArray("") << Records {};
        QTest::newRow("worked example")
            << QByteArray("2,2\r\n1,3\r\n3,3\r\n") << Records {{2, 2}, {1, 3}, {3, 3}};
        // The numbers are only checked for being whole 16-bit numbers, not for meaning anything in
        // the game.
        QTest::newRow("not checked against the cards")
            << QByteArray("0,0\r\n9,40\r\n") << Records {{0, 0}, {9, 40}};
        QTest::newRow("range limits")
            << QByteArray("-32768,32767\r\n") << Records {{-32768, 32767}};
        // A line end after the last record is optional.
        QTest::newRow("last line without line end")
            << QByteArray("1,2\r\n3,4") << Records {{1, 2}, {3, 4}};
        QTest::newRow("LF line ends") << QByteArray("1,2\n3,4\n") << Records {{1, 2}, {3, 4}};
        // A UTF-8 mark at the very start is skipped. The data row "a second byte-order mark is no
        // number" shows that only one mark is skipped.
        QTest::newRow("UTF-8 byte-order mark, as editors write it") << QByteArray("\xEF\xBB\xBF"
                                                                                  "2,2\r\n1,3\r\n")
                                                                    << Records {{2, 2}, {1, 3}};
        // A file holding only the mark counts as empty, not as an empty line.
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << Records {};
        QTest::newRow("LF and CR LF mixed")
            << QByteArray("1,2\n3,4\r\n5,5") << Records {{1, 2}, {3, 4}, {5, 5}};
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

        // These are fragments that the messages must contain; they are not the whole message.
        const QString empty = "the line is empty";
        const QString noComma = "separated by a comma";
        const QString notNumber = "is not a whole number";
        const QString missing = "a number is missing";
        const QString range = "outside the range -32768 to 32767";
        const QString loneCR = "CR";

        // A lone CR LF is one empty line, so it is refused, unlike the empty file that
        // accepted_data allows.
        QTest::newRow("only a line end") << QByteArray("\r\n") << 1 << empty;
        QTest::newRow("blank line between") << QByteArray("1,2\r\n\r\n3,4\r\n") << 2 << empty;
        QTest::newRow("blank line at the end") << QByteArray("1,2\r\n\r\n") << 2 << empty;
        // None of the blank rows are trimmed: a space or tab anywhere makes the field not a whole
        // number.
        QTest::newRow("blank before") << QByteArray(" 1,2\r\n") << 1 << notNumber;
        QTest::newRow("blank after the comma") << QByteArray("1, 2\r\n") << 1 << notNumber;
        QTest::newRow("blank at the end") << QByteArray("1,2 \r\n") << 1 << notNumber;
        QTest::newRow("tab") << QByteArray("1\t,2\r\n") << 1 << notNumber;
        QTest::newRow("word") << QByteArray("1,2\r\nthree,3\r\n") << 2 << notNumber;
        QTest::newRow("single number") << QByteArray("3\r\n") << 1 << noComma;
        // The second line has no line end and no comma, and the reported line number is still 2.
        QTest::newRow("single number last, no line end") << QByteArray("1,2\r\n3") << 2 << noComma;
        QTest::newRow("three numbers") << QByteArray("1,2,3\r\n") << 1 << "more than two numbers";
        QTest::newRow("fields on two lines") << QByteArray("1,\r\n2\r\n") << 1 << missing;
        QTest::newRow("guess missing") << QByteArray(",2\r\n") << 1 << missing;
        QTest::newRow("above the range") << QByteArray("32768,1\r\n") << 1 << range;
        QTest::newRow("below the range") << QByteArray("1,-32769\r\n") << 1 << range;
        // A number too large for any integer type is still reported as out of range, not as not a
        // number.
        QTest::newRow("far outside the range")
            << QByteArray("99999999999999999999,1\r\n") << 1 << range;
        // A CR that is not followed by LF is not a line end; it is blamed on the line it ends.
        QTest::newRow("lone CR between lines") << QByteArray("1,2\r3,4\r\n") << 1 << loneCR;
        QTest::newRow("lone CR at the end") << QByteArray("1,2\r\n3,4\r") << 2 << loneCR;
        QTest::newRow("CR CR LF") << QByteArray("1,2\r\r\n") << 1 << loneCR;
        QTest::newRow("fraction") << QByteArray("1.5,2\r\n") << 1 << notNumber;
        QTest::newRow("plus sign") << QByteArray("+3,2\r\n") << 1 << notNumber;
        QTest::newRow("minus alone") << QByteArray("-,2\r\n") << 1 << notNumber;
        QTest::newRow("quotes") << QByteArray("\"1\",\"2\"\r\n") << 1 << notNumber;
        // Together with the size check in rejectedWithLineAndReason, this row requires that the
        // message not quote a 100000-byte field whole.
        QTest::newRow("long field, as in a file of another kind") << QByteArray(100000, 'x')
                + ",1\r\n" << 1 << notNumber;
        QTest::newRow("third line after good ones")
            << QByteArray("1,1\r\n2,2\r\nx,3\r\n") << 3 << notNumber;
    }

    void rejectedWithLineAndReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);

        // The lambda captures by reference, so bytes stays alive for the whole call.
        const QString message = failure([&] { StatisticsFile::parse(bytes, SomeFile); });

        QVERIFY2(message.contains(SomeFile), qPrintable(message));
        // The line number appears as "Line N:", counted from 1.
        QVERIFY2(message.contains(QStringLiteral("Line %1:").arg(line)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.size() < 200, "a message box has to be able to show it");
    }

    void fileThatCannotBeReadFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");

        // qt_error_string gives the system's text for the errno, so the message carries the reason
        // the open failed.
        QTest::newRow("missing") << "missing.zelv" << qt_error_string(ENOENT);
        QTest::newRow("folder") << "sub"
                                << "is not a regular file";
        // Nobody writes into it: a blocking open would wait for good.
        QTest::newRow("pipe") << "pipe.zelv"
                              << "is not a regular file";
        // QDir::filePath returns an absolute name unchanged, so this row uses the real device
        // instead of a name in the temporary folder.
        QTest::newRow("device") << "/dev/zero"
                                << "is not a regular file";
    }

    void fileThatCannotBeReadFails()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        // Permissions 0600 let only the owner use the pipe. mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(m_folder->filePath("pipe.zelv")).constData(), 0600), 0);
        const QString path = QDir(m_folder->path()).filePath(name);

        const QString message = failure([&] { StatisticsFile::read(path); });

        // The path is expected in native separators, as a user would see it.
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    void offendingBytesAreShownAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");

        // Not "\\04", which would read as an octal escape.
        QTest::newRow("NUL") << QByteArrayLiteral("1,2\r\n3\0004,5\r\n") << "\"3\\x004\"";
        // The expected texts show the offending field in quotes, with unprintable bytes as \xHH, a
        // tab as \t and a backslash doubled.
        QTest::newRow("tab") << QByteArray("1\t,2\r\n") << "\"1\\t\"";
        QTest::newRow("UTF-8 letter") << QByteArray("\xC3\xA9,2\r\n") << "\"\\xC3\\xA9\"";
        QTest::newRow("byte above 127") << QByteArray("1,\xEF\r\n") << "\"\\xEF\"";
        QTest::newRow("DEL") << QByteArray("1\x7F,2\r\n") << "\"1\\x7F\"";
        QTest::newRow("backslash") << QByteArray("1\\0,2\r\n") << "\"1\\\\0\"";
        // Only the first mark is skipped. The second stays part of the first field, which is then
        // no number.
        QTest::newRow("a second byte-order mark is no number") << QByteArray(
            "\xEF\xBB\xBF\xEF\xBB\xBF"
            "2,2\r\n") << "\"\\xEF\\xBB\\xBF2\"";
    }

    // Also the message as a C string from what() is whole: a NUL cut it.
    void offendingBytesAreShownAsTheyAre()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The test needs the Error object itself, not only its message, so it catches here instead
        // of using failure.
        try {
            StatisticsFile::parse(bytes, SomeFile);
            // Reached only if parse returned without throwing.
            QFAIL("accepted");
        } catch (const Error &error) {
            QVERIFY2(error.message().contains(shown), qPrintable(error.message()));
            QVERIFY2(error.message().endsWith(QLatin1Char('.')), qPrintable(error.message()));
            // what() and message() must hold the same text, so the C string carries the escaped
            // form and contains no NUL.
            QCOMPARE(QString::fromUtf8(error.what()), error.message());
        }
    }

    void otherEncodingsAreRefusedAsSuch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");

        const QString text = QStringLiteral("2,2\r\n1,3\r\n");
        // Reverses the bytes within each group of width bytes, turning little-endian units into
        // big-endian. A trailing partial group is left as it is.
        const auto swapped = [](QByteArray bytes, int width) {
            for (qsizetype i = 0; i + width <= bytes.size(); i += width)
                std::reverse(bytes.begin() + i, bytes.begin() + i + width);
            return bytes;
        };
        // utf16() gives units in host byte order, so these bytes match the "little-endian" labels
        // on a little-endian host.
        const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        const QList<uint> codes = text.toUcs4();
        // toUcs4 gives one uint per code point, so this text of 10 characters becomes 40 bytes.
        const QByteArray utf32(reinterpret_cast<const char *>(codes.constData()), codes.size() * 4);
        QTest::newRow("UTF-16 little-endian with mark")
            << QByteArray("\xFF\xFE") + utf16 << "UTF-16";
        QTest::newRow("UTF-16 big-endian with mark")
            << QByteArray("\xFE\xFF") + swapped(utf16, 2) << "UTF-16";
        // These rows have no mark, so the refusal cannot depend on a mark alone.
        QTest::newRow("UTF-16 little-endian") << utf16 << "UTF-16";
        QTest::newRow("UTF-16 big-endian") << swapped(utf16, 2) << "UTF-16";
        // The length is given because the literal contains NUL bytes, which would otherwise end
        // it.
        QTest::newRow("UTF-32 little-endian with mark")
            << QByteArray("\xFF\xFE\0\0", 4) + utf32 << "UTF-32";
        QTest::newRow("UTF-32 big-endian with mark")
            << QByteArray("\0\0\xFE\xFF", 4) + swapped(utf32, 4) << "UTF-32";
        QTest::newRow("UTF-32 little-endian") << utf32 << "UTF-32";
        QTest::newRow("UTF-32 big-endian") << swapped(utf32, 4) << "UTF-32";
    }

    void otherEncodingsAreRefusedAsSuch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        const QString message = failure([&] { StatisticsFile::parse(bytes, SomeFile); });
        QVERIFY2(message.contains(SomeFile), qPrintable(message));
        // The message names the detected encoding and states that the expected form is plain
        // ASCII.
        QVERIFY2(message.contains("is in " + encoding + "; statistics files are plain ASCII text"),
            qPrintable(message));
    }

    // read(2) may return fewer bytes than asked at any call; the reader
    // carries on until it has them all.
    void shortReadsStillReadTheWholeFile_data()
    {
        // The most bytes one hooked read may return.
        QTest::addColumn<qint64>("chunk");
        QTest::newRow("one byte a call") << qint64(1);
        QTest::newRow("seven bytes a call") << qint64(7);
        QTest::newRow("a page a call") << qint64(4096);
    }

    void shortReadsStillReadTheWholeFile()
    {
        QFETCH(qint64, chunk);
        const QString path = m_folder->filePath("stats.zelv");
        // Each count rewrites the file and installs a fresh hook, so the sizes around a page and
        // around the reader's first guess are all read with short reads.
        for (const int count : RecordCounts) {
            QVERIFY(TestFiles::write(path, TestFiles::misses(count)));
            // The first member of the pair hooks reads. The second is left empty here, unlike in
            // failedSyncFailsTheSave.
            StatisticsFile::setSystemCalls({FaultyReads {chunk}, {}});
            const GuessRecord record = StatisticsFile::read(path);
            // Both lists are checked, and the count is shown if either length is wrong.
            QVERIFY2(record.Guesses.size() == count && record.Targets.size() == count,
                qPrintable(QString::number(count)));
        }
    }

    // A read that fails part-way, or a file that ends before the size it had
    // when it was opened, is a failure naming the file, never a shorter file.
    void readFailingPartWayFails_data()
    {
        QTest::addColumn<FaultyReads::Fault>("fault");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<QString>("reason");

        const QString eio = qt_error_string(EIO);
        // A chunk of 1 << 30 bytes is more than any of these files, so each read could return the
        // whole file. A chunk of 100 forces several reads before the fault.
        QTest::newRow("EIO, whole reads") << FaultyReads::Eio << qint64(1 << 30) << eio;
        QTest::newRow("EIO after short reads") << FaultyReads::Eio << qint64(100) << eio;
        QTest::newRow("file shrinks")
            << FaultyReads::EarlyEnd << qint64(1 << 30) << "changed while it was being read";
    }

    void readFailingPartWayFails()
    {
        QFETCH(FaultyReads::Fault, fault);
        QFETCH(qint64, chunk);
        QFETCH(QString, reason);
        const QString path = m_folder->filePath("stats.zelv");
        for (const int count : RecordCounts) {
            const QByteArray bytes = TestFiles::misses(count);
            QVERIFY(TestFiles::write(path, bytes));
            const qint64 size = bytes.size();
            // Before the first byte, after it, in the middle, one byte short,
            // and (for EIO) at the read that finds the end.
            QList<qint64> faultsAt {0, 1, size / 2, size - 1};
            // Only EIO rows get a fault at the full size, because a file that ends at its full
            // size has not shrunk.
            if (fault == FaultyReads::Eio)
                faultsAt.append(size);
            for (const qint64 at : faultsAt) {
                // A new FaultyReads for every position, so no state from the previous attempt
                // carries over.
                StatisticsFile::setSystemCalls({FaultyReads {chunk, at, fault}, {}});
                const QString message = failure([&] { StatisticsFile::read(path); });
                // Puts the record count and fault position in any failure output, so the failing
                // case can be told apart.
                const QString where
                    = QStringLiteral("%1 records, fault at %2: %3").arg(count).arg(at).arg(message);
                QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(where));
                QVERIFY2(message.contains(reason), qPrintable(where));
            }
        }
    }

    void fileThatGrowsWhileReadFails()
    {
        const QString path = m_folder->filePath("stats.zelv");
        QVERIFY(TestFiles::write(path, "1,2\r\n"));
        bool grown = false;
        // The hook passes each read to the real read(2) and, after the first read only, appends a
        // line to the same file, making it longer than it was when opened.
        StatisticsFile::setSystemCalls({[&](int fd, char *buffer, qint64 size) -> qint64 {
                                            const qint64 got = ::read(fd, buffer, size_t(size));
                                            // Without this flag, every read would append again and
                                            // the file would keep growing.
                                            if (!grown) {
                                                grown = true;
                                                QFile file(path);
                                                if (file.open(QIODevice::Append))
                                                    file.write("3,4\r\n");
                                            }
                                            return got;
                                        },
            {}});

        const QString message = failure([&] { StatisticsFile::read(path); });

        QVERIFY2(message.contains("grew while it was being read"), qPrintable(message));
    }

    void failedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");

        // The 100 records below take 100 × 6 = 600 bytes, far more than the 64 allowed, so the
        // write fails part-way.
        QTest::newRow("disk full part-way") << "stats.zelv" << true;
        QTest::newRow("missing folder") << "none/stats.zelv" << false;
        // The target name is a folder. The checks below show that nothing is created inside it.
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
        // One hundred copies of the pair (12, 7).
        const GuessRecord record = guessRecord(Records(100, {12, 7}));

        QString message;
        {
            // The limit is constructed only for the disk-full row. The inner block destroys it
            // before the checks below run.
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(64);
            message = failure([&] { StatisticsFile::write(path, record); });
        }

        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // The failed save leaves the old content untouched.
        QCOMPARE(TestFiles::read(m_folder->filePath("stats.zelv")), old);
        // No temporary file stays in the folder after the failure.
        QCOMPARE(TestFiles::entries(m_folder->path()), (QStringList {"stats.zelv", "sub"}));
        QVERIFY(TestFiles::entries(m_folder->filePath("sub")).isEmpty());
    }

    // Data that may not be on the disk is no saved data: the old file stays.
    void failedSyncFailsTheSave()
    {
        const QString path = m_folder->filePath("stats.zelv");
        const QByteArray old("9,9\r\n");
        QVERIFY(TestFiles::write(path, old));
        // Reads are left alone. The second hook stands for the sync and fails with EIO, which must
        // make the whole save fail.
        StatisticsFile::setSystemCalls({{}, [](int) {
                                            errno = EIO;
                                            return -1;
                                        }});

        const QString message = failure([&] {
            StatisticsFile::write(path, guessRecord({{1, 1}}));
        });

        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(qt_error_string(EIO)), qPrintable(message));
        // Even though the new bytes were written before the sync, the file still holds the old
        // content.
        QCOMPARE(TestFiles::read(path), old);
        QCOMPARE(TestFiles::entries(m_folder->path()), QStringList {"stats.zelv"});
    }

    // Root's save of another user's file leaves it that user's, readable by
    // them alone as before, instead of locking them out of it.
    void ownerGroupAndPermissionsAreKept()
    {
        // Giving a file to another user needs root, so the test is skipped otherwise.
        if (::geteuid() != 0)
            QSKIP("Only root may give a file to another user.");
        const QString path = m_folder->filePath("stats.zelv");
        QVERIFY(TestFiles::write(path, "9,9\r\n"));
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chown(name.constData(), 40001, 40002), 0);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        // The status taken before the save, so its inode can be compared with the one after.
        const StatusOfFile before = statusOf(path);

        StatisticsFile::write(path, guessRecord({{1, 1}, {2, 1}}));

        const StatusOfFile after = statusOf(path);
        QCOMPARE(TestFiles::read(path), QByteArray("1,1\r\n2,1\r\n"));
        QVERIFY(after.status.st_ino != before.status.st_ino); // replaced, not written over
        QCOMPARE(after.status.st_uid, uid_t(40001));
        QCOMPARE(after.status.st_gid, gid_t(40002));
        // The mask keeps the permission bits together with the setuid, setgid and sticky bits, and
        // drops the file type bits.
        QCOMPARE(after.status.st_mode & 07777, mode_t(0640));
    }

    // Every name of the file sees the new content: it is written in place.
    void fileWithOtherNamesIsWrittenInPlace()
    {
        const QString path = m_folder->filePath("stats.zelv");
        const QString other = m_folder->filePath("link.zelv");
        QVERIFY(TestFiles::write(path, "9,9\r\n8,8\r\n7,7\r\n"));
        // A second hard link to the same file, so it has more than one name.
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        const StatusOfFile before = statusOf(path);

        const FileIdentity written = StatisticsFile::write(path, guessRecord({{1, 1}}));

        QCOMPARE(TestFiles::read(path), QByteArray("1,1\r\n"));
        QCOMPARE(TestFiles::read(other), QByteArray("1,1\r\n"));
        // The same inode, unlike in ownerGroupAndPermissionsAreKept, where the file is replaced.
        QCOMPARE(statusOf(path).status.st_ino, before.status.st_ino);
        // The identity that write returns matches the one read through the other name, so it
        // identifies the file both names share.
        QVERIFY(written == FileIdentity::ofFile(other));
        QCOMPARE(TestFiles::entries(m_folder->path()), (QStringList {"link.zelv", "stats.zelv"}));
    }

    // A save through a symbolic link writes the file it points to and keeps
    // the link.
    void linkStaysALink()
    {
        QVERIFY(QDir(m_folder->path()).mkdir("data"));
        const QString target = m_folder->filePath("data/stats.zelv");
        const QString link = m_folder->filePath("stats.zelv");
        QVERIFY(TestFiles::write(target, "9,9\r\n"));
        // On Unix, QFile::link creates a symbolic link.
        QVERIFY(QFile::link(target, link));

        StatisticsFile::write(link, guessRecord({{1, 1}}));

        // The link still exists and still points to the same target.
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(TestFiles::read(target), QByteArray("1,1\r\n"));
        // No temporary file is left in the folder of the target.
        QCOMPARE(TestFiles::entries(m_folder->filePath("data")), QStringList {"stats.zelv"});
    }

    void pipeIsNotWrittenTo()
    {
        const QString path = m_folder->filePath("pipe.zelv");
        // No process opens the pipe for reading, so a blocking open for writing would wait for
        // ever; this test also needs the save not to block on the pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        const QString message = failure([&] {
            StatisticsFile::write(path, guessRecord({{1, 1}}));
        });

        QVERIFY2(message.contains("is not a regular file"), qPrintable(message));
        // The pipe is either gone or still a FIFO; it has not been replaced by a regular file.
        QVERIFY(!statusOf(path).found || S_ISFIFO(statusOf(path).status.st_mode));
    }

    // A kill between linking the new file under a temporary name and
    // renaming it leaves "name.XXXXXX" beside the file. The next save removes
    // such a copy once it holds all the copy held, and nothing else.
    void leftoverCopyOfACutOffSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("removed");

        // The leftover holds "1,1", and the save below writes both "1,1" and "2,2", so it holds
        // everything the leftover held.
        QTest::newRow("the save holds all of it")
            << "stats.zelv.QmTxZa" << QByteArray("1,1\r\n") << true;
        // The leftover has three records and the save has two, so it stays.
        QTest::newRow("it holds more than the save")
            << "stats.zelv.QmTxZa" << QByteArray("1,1\r\n2,2\r\n3,3\r\n") << false;
        // "3,3" is not among the saved records, so the copy stays.
        QTest::newRow("it holds other records")
            << "stats.zelv.QmTxZa" << QByteArray("3,3\r\n") << false;
        // The content is held by the save, but the name is one that a person gave, so the file
        // stays.
        QTest::newRow("a name a person gave")
            << "stats.zelv.backup" << QByteArray("1,1\r\n") << false;
        // The copy belongs to other.zelv, not to the file being saved, so it stays.
        QTest::newRow("the copy of another file")
            << "other.zelv.QmTxZa" << QByteArray("1,1\r\n") << false;
    }

    void leftoverCopyOfACutOffSave()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, removed);
        const QString file = m_folder->filePath("stats.zelv");
        QVERIFY(TestFiles::write(file, "1,1\r\n"));
        QVERIFY(TestFiles::write(m_folder->filePath(name), bytes));
        // Built directly instead of through guessRecord; it holds the pairs (1, 1) and (2, 2).
        GuessRecord record;
        record.Guesses = {1, 2};
        record.Targets = {1, 2};

        StatisticsFile::write(file, record);

        QCOMPARE(TestFiles::read(file), QByteArray("1,1\r\n2,2\r\n"));
        QStringList expected {"stats.zelv"};
        if (!removed)
            expected.append(name);
        // The expected names are sorted before the comparison, the same order used in the other
        // entries checks.
        expected.sort();
        QCOMPARE(TestFiles::entries(m_folder->path()), expected);
    }

private:
    // Owned here, replaced by init before each row and released by cleanup.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Builds a main with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(StatisticsFileTest)
#include "tst_statisticsfile.moc"
