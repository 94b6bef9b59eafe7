// Checks the statistics reader on arbitrary bytes. Beyond not crashing:
// - an accepted file holds one record per line, each value the number its
//   field spells, and its record written out and read back is the same
//   record, written out the same way again;
// - a rejected file fails with Error naming the file and either the line at
//   fault, every line before which is a good record, or the record limit,
//   which only a file of more lines than that can reach.

#include "document/StatisticsFile.h"
#include "platform/Error.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const QString FileName = QStringLiteral("fuzzed/statistics.zelv");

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

void checkAccepted(QByteArrayView input, const GuessRecord &record)
{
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

void checkRejected(QByteArrayView input, const Error &error)
{
    const QString message = error.message();
    if (!message.contains(FileName))
        fail("a failure names the file", message);

    static const QRegularExpression linePattern(QStringLiteral("\\bLine ([1-9][0-9]*): "));
    const QRegularExpressionMatch lineMatch = linePattern.match(message);
    qsizetype faultyLine = 0;
    if (lineMatch.hasMatch()) {
        faultyLine = lineMatch.captured(1).toLongLong();
        if (faultyLine > lineCount(input))
            fail("the line at fault is a line of the file", message);
    } else if (message.contains(QStringLiteral("more than %1 records").arg(GuessRecord::MaxRecords))) {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    GuessRecord record;
    try {
        record = StatisticsFile::parse(input, FileName);
    } catch (const Error &error) {
        checkRejected(input, error);
        return 0;
    }
    checkAccepted(input, record);
    return 0;
}
