#include "StatisticsFile.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <charconv>

namespace {

// Far beyond the largest file a full record makes (about 0.5 MB), yet small
// enough that picking some big unrelated file fails at once.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

// The context of this file's texts in the translations.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsFile)
};

StatisticsFile::WriteDeviceWrapper &installedWriteDeviceWrapper()
{
    static StatisticsFile::WriteDeviceWrapper wrapper;
    return wrapper;
}

QString displayName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

[[noreturn]] void failRead(const QString &fileName, const QString &reason)
{
    throw Error(Texts::tr("Cannot read file %1:\n%2").arg(displayName(fileName), reason));
}

[[noreturn]] void failLine(const QString &fileName, int line, const QString &reason)
{
    failRead(fileName, Texts::tr("Line %1: %2.").arg(line).arg(reason));
}

QString quoted(QByteArrayView text)
{
    // A file of another kind can have a "field" megabytes long, which no
    // message box could show.
    constexpr qsizetype Shown = 20;
    const QString shown = QString::fromLatin1(text.first(qMin(text.size(), Shown)));
    return QLatin1Char('"') + shown + QLatin1String(text.size() > Shown ? "...\"" : "\"");
}

qint16 parseField(QByteArrayView field, const QString &fileName, int line)
{
    if (field.isEmpty())
        failLine(fileName, line, Texts::tr("a number is missing"));
    const char *first = field.data();
    const char *last = first + field.size();
    // from_chars takes a leading minus but no plus sign and no blanks.
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last || (error != std::errc() && error != std::errc::result_out_of_range))
        failLine(fileName, line, Texts::tr("%1 is not a whole number").arg(quoted(field)));
    if (error == std::errc::result_out_of_range || value < -32768 || value > 32767)
        failLine(fileName, line,
                 Texts::tr("%1 is outside the range -32768 to 32767").arg(quoted(field)));
    return static_cast<qint16>(value);
}

// Reads the usual line, "guess,target" and its line end, in one pass and
// returns where the next line starts. Null for any other line, which the
// general reading in parse() then takes and says what is wrong with it.
const char *readPlainLine(const char *p, const char *last, qint16 &guess, qint16 &target)
{
    const auto readNumber = [last](const char *from, qint16 &value) -> const char * {
        int number = 0;
        const auto [end, error] = std::from_chars(from, last, number);
        if (error != std::errc() || number < -32768 || number > 32767)
            return nullptr;
        value = static_cast<qint16>(number);
        return end;
    };
    p = readNumber(p, guess);
    if (!p || p == last || *p != ',')
        return nullptr;
    p = readNumber(p + 1, target);
    if (!p || p == last)
        return p;
    if (*p == '\r' && p + 1 != last)
        ++p;
    return *p == '\n' ? p + 1 : nullptr;
}

// Reads lines of the usual form from the start of the file for as long as
// they come, up to the most a record holds, and returns where the first
// other line starts. The entries are stored in place: appending to a QList
// one at a time takes longer than reading the line.
qsizetype readPlainLines(QByteArrayView bytes, GuessRecord &record)
{
    // No line is shorter than "0,0" and its line end.
    const qsizetype room = std::min<qsizetype>(bytes.size() / 4 + 1, GuessRecord::MaxRecords);
    record.Guesses.resize(room);
    record.Targets.resize(room);
    qint16 *const guesses = record.Guesses.data();
    qint16 *const targets = record.Targets.data();
    const char *p = bytes.data();
    const char *const last = p + bytes.size();
    qsizetype count = 0;
    while (count < room) {
        const char *const next = readPlainLine(p, last, guesses[count], targets[count]);
        if (!next)
            break;
        p = next;
        ++count;
    }
    record.Guesses.resize(count);
    record.Targets.resize(count);
    return p - bytes.data();
}

} // namespace

QByteArray StatisticsFile::format(const GuessRecord &record)
{
    // Room for the longest line, "-32768,-32768" and CR LF, on every record.
    constexpr qsizetype LongestLine = 15;
    QByteArray bytes(record.Guesses.size() * LongestLine, Qt::Uninitialized);
    char *p = bytes.data();
    char *const end = p + bytes.size();
    for (qsizetype i = 0; i < record.Guesses.size(); ++i) {
        p = std::to_chars(p, end, record.Guesses.at(i)).ptr;
        *p++ = ',';
        p = std::to_chars(p, end, record.Targets.at(i)).ptr;
        *p++ = '\r';
        *p++ = '\n';
    }
    bytes.truncate(p - bytes.constData());
    return bytes;
}

GuessRecord StatisticsFile::parse(QByteArrayView bytes, const QString &fileName)
{
    GuessRecord record;
    qsizetype pos = readPlainLines(bytes, record);
    int line = static_cast<int>(record.Guesses.size());
    while (pos < bytes.size()) {
        ++line;
        qsizetype end = bytes.indexOf('\n', pos);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        else if (end > pos && bytes.at(end - 1) == '\r')
            --end;
        const QByteArrayView text = bytes.sliced(pos, end - pos);
        pos = next;

        if (text.isEmpty())
            failLine(fileName, line, Texts::tr("the line is empty"));
        if (text.contains('\r'))
            failLine(fileName, line, Texts::tr("a line ends in CR alone instead of CR LF"));
        const qsizetype comma = text.indexOf(',');
        if (comma < 0)
            failLine(fileName, line, Texts::tr("a guess and a target separated by a comma are expected"));
        const QByteArrayView target = text.sliced(comma + 1);
        if (target.contains(','))
            failLine(fileName, line, Texts::tr("there are more than two numbers"));
        if (record.Guesses.size() == GuessRecord::MaxRecords)
            failRead(fileName, Texts::tr("The file holds more than %1 records, the most one document "
                                  "can hold.").arg(GuessRecord::MaxRecords));
        record.Guesses.append(parseField(text.first(comma), fileName, line));
        record.Targets.append(parseField(target, fileName, line));
    }
    return record;
}

GuessRecord StatisticsFile::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        failRead(fileName, file.errorString());
    if (file.size() > MaxFileBytes)
        failRead(fileName, Texts::tr("The file is too large to be a statistics file."));
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        failRead(fileName, file.errorString());
    if (bytes.size() > MaxFileBytes)
        failRead(fileName, Texts::tr("The file is too large to be a statistics file."));
    return parse(bytes, fileName);
}

void StatisticsFile::write(const QString &fileName, const GuessRecord &record)
{
    QSaveFile file(fileName);
    const QByteArray bytes = format(record);
    const auto fail = [&](const QIODevice &device) {
        throw Error(Texts::tr("Cannot write file %1:\n%2").arg(displayName(fileName), device.errorString()));
    };
    // Unbuffered: commit() overlooks a failed flush of buffered bytes and
    // would put a cut-off file in place of the old one when the disk is full.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file);
    const WriteDeviceWrapper &wrap = installedWriteDeviceWrapper();
    const std::unique_ptr<QIODevice> wrapper = wrap ? wrap(file) : nullptr;
    QIODevice &device = wrapper ? *wrapper : file;
    // A short write is retried, so that the failure behind it is reported.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            fail(device);
        done += written;
    }
    if (!file.commit())
        fail(file);
}

void StatisticsFile::setWriteDeviceWrapper(WriteDeviceWrapper wrapper)
{
    installedWriteDeviceWrapper() = std::move(wrapper);
}
