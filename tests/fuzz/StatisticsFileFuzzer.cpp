// Checks the statistics reader on arbitrary bytes. Beyond not crashing:
// - an accepted file holds one record per line, each value the number its
//   field spells, and its record written out and read back is the same
//   record, written out the same way again;
// - a rejected file fails with Error naming the file and either the line at
//   fault, every line before which is a good record, the record limit,
//   which only a file of more lines than that can reach, or UTF-16, which
//   only a file with a zero byte or a UTF-16 mark at its start can be;
// - every message is whole: it ends with the sentence on the line at fault,
//   holds no byte of the file raw, and gives the same text through what()
//   as through message();
// - reading the bytes from a real file gives the same result, however few
//   bytes each read(2) returns, and a read that fails part-way is always a
//   failure naming the file, never a shorter record.

#include "document/StatisticsFile.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The file the real reads go through; parse() is given the same name, so
// both give the same messages.
const QString FileName
    = QDir::tempPath() + QStringLiteral("/statistics-fuzz-%1.zelv").arg(::getpid());

// Removes the file when the fuzzer ends.
const struct RemoveAtExit
{
    ~RemoveAtExit() { QFile::remove(FileName); }
} removeAtExit;

const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

[[noreturn]] void fail(const char *property, const QString &detail = QString())
{
    std::fprintf(stderr, "Property broken: %s\n%s\n", property, qPrintable(detail));
    std::abort();
}

qsizetype lineCount(QByteArrayView bytes)
{
    const bool unterminated = !bytes.isEmpty() && bytes.back() != '\n';
    return bytes.count('\n') + (unterminated ? 1 : 0);
}

// Where the given line starts: the bytes before it are the lines before it.
qsizetype lineStart(QByteArrayView bytes, qsizetype line)
{
    qsizetype pos = 0;
    for (qsizetype i = 1; i < line; ++i)
        pos = bytes.indexOf('\n', pos) + 1;
    return pos;
}

// The text after a UTF-8 byte-order mark, which the reader skips.
QByteArrayView withoutMark(QByteArrayView bytes)
{
    return bytes.startsWith(ByteOrderMark) ? bytes.sliced(ByteOrderMark.size()) : bytes;
}

bool sameRecord(const GuessRecord &a, const GuessRecord &b)
{
    return a.Guesses == b.Guesses && a.Targets == b.Targets;
}

GuessRecord parseGood(QByteArrayView bytes, const char *property)
{
    try {
        return StatisticsFile::parse(bytes, FileName);
    } catch (const Error &error) {
        fail(property, error.message());
    }
}

// The number a field spells, by other means than the reader's.
long spelledNumber(QByteArrayView field)
{
    const std::string text(field.data(), static_cast<std::size_t>(field.size()));
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0)
        fail("an accepted field is a number", QString::fromStdString(text));
    return value;
}

void checkValues(QByteArrayView input, const GuessRecord &record)
{
    qsizetype pos = 0;
    for (qsizetype i = 0; i < record.Guesses.size(); ++i) {
        qsizetype end = input.indexOf('\n', pos);
        QByteArrayView line = input.sliced(pos, (end < 0 ? input.size() : end) - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype comma = line.indexOf(',');
        if (comma < 0)
            fail("an accepted line holds a comma", QString::fromLatin1(line));
        if (spelledNumber(line.first(comma)) != record.Guesses.at(i)
            || spelledNumber(line.sliced(comma + 1)) != record.Targets.at(i))
            fail("each value read is the number its field spells", QString::fromLatin1(line));
    }
}

void checkAccepted(QByteArrayView file, const GuessRecord &record)
{
    const QByteArrayView input = withoutMark(file);
    if (record.Guesses.size() != record.Targets.size())
        fail("both lists of a record have the same length");
    if (record.Guesses.size() != lineCount(input))
        fail("an accepted file holds one record per line");
    checkValues(input, record);
    const QByteArray written = StatisticsFile::format(record);
    const GuessRecord reread = parseGood(written, "what format() writes is read back");
    if (!sameRecord(record, reread))
        fail("a record written and read back is the same record", QString::fromLatin1(written));
    if (StatisticsFile::format(reread) != written)
        fail("a record read back is written the same way again", QString::fromLatin1(written));
}

void checkWhole(const Error &error)
{
    const QString message = error.message();
    if (QString::fromUtf8(error.what()) != message)
        fail("what() gives the whole message", message);
    // A line's fault is a sentence of its own, the message's last.
    if (message.contains(QStringLiteral("\nLine ")) && !message.endsWith(QLatin1Char('.')))
        fail("a message ends with its last sentence", message);
    for (const QChar c : message) {
        if ((c.unicode() < 32 && c != QLatin1Char('\n')) || c.unicode() > 126)
            fail("a message shows the file's bytes as escapes", message);
    }
}

void checkRejected(QByteArrayView input, const Error &error)
{
    checkWhole(error);
    const QString message = error.message();
    if (!message.contains(FileName))
        fail("a failure names the file", message);
    if (message.contains(QStringLiteral("is in UTF-32"))) {
        const QByteArrayView zeros("\0\0\0", 3);
        const bool mark = input.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))
            || input.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
        if (!mark
            && !(input.size() >= 4 && (input.first(3) == zeros || input.sliced(1, 3) == zeros)))
            fail("only a file with three zero bytes or a UTF-32 mark at its start is UTF-32",
                message);
        return;
    }
    if (message.contains(QStringLiteral("is in UTF-16"))) {
        const bool mark = input.startsWith("\xFF\xFE") || input.startsWith("\xFE\xFF");
        if (!mark && !(input.size() >= 2 && (input[0] == 0 || input[1] == 0)))
            fail("only a file with a zero byte or a UTF-16 mark at its start is UTF-16", message);
        return;
    }

    static const QRegularExpression linePattern(QStringLiteral("\\bLine ([1-9][0-9]*): "));
    const QRegularExpressionMatch lineMatch = linePattern.match(message);
    qsizetype faultyLine = 0;
    if (lineMatch.hasMatch()) {
        faultyLine = lineMatch.captured(1).toLongLong();
        if (faultyLine > lineCount(input))
            fail("the line at fault is a line of the file", message);
    } else if (message.contains(
                   QStringLiteral("more than %1 records").arg(GuessRecord::MaxRecords))) {
        faultyLine = GuessRecord::MaxRecords + 1;
        if (lineCount(input) < faultyLine)
            fail("only a file of more lines than the limit holds too many records", message);
    } else {
        fail("a failure gives the line at fault or the record limit", message);
    }

    const GuessRecord before = parseGood(input.first(lineStart(input, faultyLine)),
        "the lines before the one at fault are good records");
    if (before.Guesses.size() != faultyLine - 1)
        fail("the lines before the one at fault are one record each", message);
}

// Stands in for read(2): at most `chunk` bytes a call, and EIO once
// `failAt` bytes were given (never when negative).
struct ShortReads
{
    qint64 chunk;
    qint64 failAt;
    qint64 given = 0;

    qint64 operator()(int fd, char *buffer, qint64 size)
    {
        if (failAt >= 0 && given >= failAt) {
            errno = EIO;
            return -1;
        }
        qint64 wanted = std::min(size, chunk);
        if (failAt >= 0)
            wanted = std::min(wanted, failAt - given);
        const qint64 got = ::read(fd, buffer, static_cast<std::size_t>(wanted));
        if (got > 0)
            given += got;
        return got;
    }
};

// Reads the file through the stand-in; the message when it fails.
QString readThrough(const ShortReads &reads, GuessRecord &record)
{
    StatisticsFile::setSystemCalls({reads, {}});
    QString message;
    try {
        record = StatisticsFile::read(FileName);
    } catch (const Error &error) {
        checkWhole(error);
        message = error.message();
    }
    StatisticsFile::setSystemCalls({});
    return message;
}

void checkRealRead(QByteArrayView input, const GuessRecord *parsed, const QString &parseMessage)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(input.data(), input.size()) != input.size() || !file.flush())
        fail("the fuzzer can write its file", file.errorString());
    file.close();

    // The input's own bytes choose how the reads fall.
    const qint64 chunk = 1 + (input.isEmpty() ? 0 : static_cast<unsigned char>(input.back()) % 64);
    GuessRecord record;
    const QString message = readThrough({chunk, -1}, record);
    if (message != parseMessage)
        fail("a real read fails as parsing the bytes does",
            message + QStringLiteral(" / ") + parseMessage);
    if (parsed && !sameRecord(record, *parsed))
        fail("a real read gives the record parsing the bytes gives");

    const qint64 failAt
        = input.isEmpty() ? 0 : static_cast<qint64>(input.size() * 7919 % (input.size() + 1));
    GuessRecord cut;
    const QString failure = readThrough({chunk, failAt}, cut);
    if (!failure.contains(FileName) || !failure.contains(qt_error_string(EIO)))
        fail("a read failing part-way is a failure naming the file and the reason", failure);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    GuessRecord record;
    try {
        record = StatisticsFile::parse(input, FileName);
    } catch (const Error &error) {
        checkRejected(input, error);
        checkRealRead(input, nullptr, error.message());
        return 0;
    }
    checkAccepted(input, record);
    checkRealRead(input, &record, QString());
    return 0;
}
