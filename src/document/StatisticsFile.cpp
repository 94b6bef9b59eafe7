#include "StatisticsFile.h"

#include "InPlaceWrite.h"
#include "platform/Error.h"
#include "platform/FileAttributes.h"
#include "platform/FileSystem.h"
#include "platform/SystemFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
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

StatisticsFile::SystemCalls &installedSystemCalls()
{
    static StatisticsFile::SystemCalls calls;
    return calls;
}

// A read, repeated when a signal cut in before anything was read.
qint64 readRetrying(int fd, char *buffer, qint64 size)
{
    const auto &stand = installedSystemCalls().read;
    for (;;) {
        const qint64 got = stand ? stand(fd, buffer, size) : SystemFile::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

int syncToDisk(int fd)
{
    const auto &stand = installedSystemCalls().sync;
    return stand ? stand(fd) : SystemFile::sync(fd);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor() { SystemFile::close(m_fd); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

private:
    int m_fd;
};

const QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF");

bool isAsciiNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '-';
}

// A byte-order mark, or a number's first character with a zero byte beside
// it, as ASCII digits are in UTF-16.
bool isUtf16(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return false;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    return (bytes[0] == 0 && isAsciiNumberStart(bytes[1]))
        || (bytes[1] == 0 && isAsciiNumberStart(bytes[0]));
}

// The same in UTF-32, where three zero bytes stand beside an ASCII character.
bool isUtf32(QByteArrayView bytes)
{
    const QByteArrayView zeros("\0\0\0", 3);
    if (bytes.size() < 4)
        return false;
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))
        || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return true;
    return (bytes.first(3) == zeros && isAsciiNumberStart(bytes[3]))
        || (bytes.sliced(1, 3) == zeros && isAsciiNumberStart(bytes[0]));
}

[[noreturn]] void failRead(const QString &fileName, const QString &reason)
{
    throw Error::cannotRead(fileName, reason);
}

[[noreturn]] void failWrite(const QString &fileName, const QString &reason)
{
    throw Error::cannotWrite(fileName, reason);
}

[[noreturn]] void failLine(const QString &fileName, int line, const QString &reason)
{
    failRead(fileName, Texts::tr("Line %1: %2.").arg(line).arg(reason));
}

// Shows a field's bytes so the user sees what is there: printable ASCII as
// it is, everything else as an escape, so no byte hides or cuts the message.
QString quoted(QByteArrayView text)
{
    // A file of another kind can have a "field" megabytes long, which no
    // message box could show.
    constexpr qsizetype Shown = 20;
    QString shown;
    for (const char c : text.first(qMin(text.size(), Shown))) {
        const uchar byte = static_cast<uchar>(c);
        if (byte == '\t')
            shown += QLatin1String("\\t");
        else if (byte == '\r')
            shown += QLatin1String("\\r");
        else if (byte == '\\')
            shown += QLatin1String("\\\\");
        else if (byte < 32 || byte > 126)
            shown += QStringLiteral("\\x%1").arg(
                QString::number(byte, 16).toUpper(), 2, QLatin1Char('0'));
        else
            shown += QLatin1Char(c);
    }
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

// A new file put in place of the old one would lose something where the file
// has other names (they would keep the old content), and cannot be put there
// where the folder takes no new files, or where it is a sticky folder (as
// /tmp) in which only the file's or the folder's owner may replace it.
bool writesInPlace(const QString &fileName, const SystemFile::Status &file)
{
    if (file.linkCount > 1)
        return true;
    // The folder the file itself is in, where a symbolic link points elsewhere.
    const QString target = QFileInfo(fileName).canonicalFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    if (!SystemFile::mayChangeFolder(folder))
        return true;
    const std::optional<SystemFile::Status> status = SystemFile::status(folder);
    if (!status)
        return false;
    const quint32 me = SystemFile::currentUser();
    return status->isSticky && me != 0 && me != file.owner && me != status->owner;
}

// Writes all the bytes through the test's device, if one is set, else to the
// file. Empty when done, else why not.
QString writeAll(QFileDevice &file, QByteArrayView bytes)
{
    const StatisticsFile::WriteDeviceWrapper &wrap = installedWriteDeviceWrapper();
    const std::unique_ptr<QIODevice> wrapper = wrap ? wrap(file) : nullptr;
    QIODevice &device = wrapper ? *wrapper : file;
    // A short write is retried, so that the failure behind it is reported.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return device.errorString();
        done += written;
    }
    return QString();
}

// Waits until what was written is on the disk. Empty when done, else why not.
QString syncAll(QFileDevice &file)
{
    return syncToDisk(file.handle()) == 0 ? QString() : qt_error_string(errno);
}

// False, with nothing changed, where the new file cannot be given all that
// protects the old one (owner, group, permissions, access control list,
// extended attributes).
bool writeReplacing(const QString &fileName, const QByteArray &bytes, bool exists)
{
    std::optional<FileAttributes> attributes;
    if (exists) {
        attributes = FileAttributes::of(fileName);
        if (!attributes)
            return false;
    }
    QSaveFile file(fileName);
    // Unbuffered: commit() overlooks a failed flush of buffered bytes and
    // would put a cut-off file in place of the old one when the disk is full.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failWrite(fileName, FileSystem::CreateFailure(fileName, file.errorString()));
    if (attributes && !attributes->giveTo(file.handle())) {
        file.cancelWriting();
        return false;
    }
    QString failure = writeAll(file, bytes);
    if (failure.isEmpty())
        failure = syncAll(file);
    if (!failure.isEmpty()) {
        file.cancelWriting();
        failWrite(fileName, failure + QLatin1Char('\n') + Texts::tr("The file is left as it was."));
    }
    if (!file.commit())
        failWrite(fileName,
            file.errorString() + QLatin1Char('\n') + Texts::tr("The file is left as it was."));
    return true;
}

// A program killed between putting a new file under a temporary name beside
// the old one and renaming it leaves a complete copy of that save as
// "name.XXXXXX", six random letters of both cases. Once a save holds all
// that such a copy holds, the copy is removed; a copy that holds more stays.
void removeLeftoverCopies(const QString &fileName, const QByteArray &saved)
{
    const QFileInfo file(fileName);
    const QRegularExpression leftover(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName())
            + QStringLiteral("\\.(?=[A-Za-z]*[A-Z])(?=[A-Za-z]*[a-z])[A-Za-z]{6}")));
    const QDir folder = file.absoluteDir();
    for (const QString &name : folder.entryList(
             {file.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        if (!leftover.match(name).hasMatch())
            continue;
        const std::optional<SystemFile::Status> status = SystemFile::linkStatus(path);
        if (!status || !status->isRegularFile || status->owner != SystemFile::currentUser()
            || status->size > saved.size())
            continue;
        QFile copy(path);
        if (copy.open(QIODevice::ReadOnly) && saved.startsWith(copy.readAll()))
            QFile::remove(path);
    }
}

FileIdentity written(const QString &fileName)
{
    const std::optional<FileIdentity> identity = FileIdentity::ofFile(fileName);
    if (!identity)
        failWrite(fileName, qt_error_string(errno));
    return *identity;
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
    if (isUtf32(bytes))
        failRead(
            fileName, Texts::tr("The file is in UTF-32; statistics files are plain ASCII text."));
    if (isUtf16(bytes))
        failRead(
            fileName, Texts::tr("The file is in UTF-16; statistics files are plain ASCII text."));
    if (bytes.startsWith(Utf8ByteOrderMark))
        bytes = bytes.sliced(Utf8ByteOrderMark.size());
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
            failLine(fileName, line,
                Texts::tr("a guess and a target separated by a comma are expected"));
        const QByteArrayView target = text.sliced(comma + 1);
        if (target.contains(','))
            failLine(fileName, line, Texts::tr("there are more than two numbers"));
        if (record.Guesses.size() == GuessRecord::MaxRecords)
            failRead(fileName,
                Texts::tr("The file holds more than %1 records, the most one document "
                          "can hold.")
                    .arg(GuessRecord::MaxRecords));
        record.Guesses.append(parseField(text.first(comma), fileName, line));
        record.Targets.append(parseField(target, fileName, line));
    }
    return record;
}

GuessRecord StatisticsFile::read(const QString &fileName, FileIdentity *identity)
{
    const QString unfinished = InPlaceWrite::recover(fileName);
    if (!unfinished.isEmpty())
        failRead(fileName, unfinished);
    const int fd = SystemFile::openWithoutWaiting(fileName, SystemFile::Access::ReadOnly);
    if (fd < 0)
        failRead(fileName, qt_error_string(errno));
    const FileDescriptor opened(fd);
    const std::optional<SystemFile::Status> status = SystemFile::status(fd);
    if (!status)
        failRead(fileName, qt_error_string(errno));
    if (!status->isRegularFile)
        failRead(fileName, FileSystem::NotARegularFile());
    if (status->size > MaxFileBytes)
        failRead(fileName, Texts::tr("The file is too large to be a statistics file."));

    // Every call is checked: a read that fails after some bytes came must
    // not pass for the end of the file.
    const qint64 size = status->size;
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = readRetrying(fd, bytes.data() + done, size - done);
        if (got < 0)
            failRead(fileName, qt_error_string(errno));
        if (got == 0)
            failRead(fileName,
                Texts::tr("Only %1 of its %2 bytes could be read; it was changed while "
                          "it was being read.")
                    .arg(done)
                    .arg(size));
        done += got;
    }
    char more = 0;
    const qint64 got = readRetrying(fd, &more, 1);
    if (got < 0)
        failRead(fileName, qt_error_string(errno));
    if (got > 0)
        failRead(fileName, Texts::tr("It grew while it was being read."));

    GuessRecord record = parse(bytes, fileName);
    if (identity)
        *identity = FileIdentity::of(*status);
    return record;
}

FileIdentity StatisticsFile::write(const QString &fileName, const GuessRecord &record)
{
    const QByteArray bytes = format(record);
    const QString unfinished = InPlaceWrite::recover(fileName);
    if (!unfinished.isEmpty())
        failWrite(fileName, unfinished);
    const std::optional<SystemFile::Status> old = SystemFile::status(fileName);
    if (old && !old->isRegularFile)
        failWrite(fileName, FileSystem::NotARegularFile());
    const bool replaced = (!old || !writesInPlace(fileName, *old))
        && writeReplacing(fileName, bytes, old.has_value());
    if (!replaced)
        InPlaceWrite::write(fileName, bytes, {writeAll, syncAll});
    removeLeftoverCopies(fileName, bytes);
    return written(fileName);
}

void StatisticsFile::setWriteDeviceWrapper(WriteDeviceWrapper wrapper)
{
    installedWriteDeviceWrapper() = std::move(wrapper);
}

void StatisticsFile::setSystemCalls(SystemCalls calls)
{
    installedSystemCalls() = std::move(calls);
}
