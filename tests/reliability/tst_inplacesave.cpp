// A file saved in place (it has other names, or its folder takes no new
// file) reads afterwards as its old records or its new ones, whatever stops
// the save: a kill at any stage, a full disk, an I/O error. Each save runs in
// a process of its own, which may be killed, and for a sticky folder runs as
// an ordinary user, for whom only such a folder makes the save go in place.

#include "FileSystemFaults.h"
#include "TestFiles.h"
#include "document/StatisticsFile.h"
#include "platform/Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <grp.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t User = 40001;
const QString StillOld = QStringLiteral("The file still holds its old records.");

GuessRecord recordOf(int count, qint16 guess)
{
    GuessRecord record;
    record.Guesses.fill(guess, count);
    record.Targets.fill(2, count);
    return record;
}

// Passes the first bytes to the file, then kills the process, as a power
// cut or kill -9 would stop it part-way.
class KillingDevice : public QIODevice
{
public:
    KillingDevice(QIODevice &file, qint64 bytesLetThrough)
        : m_file(file)
        , m_bytesLeft(bytesLetThrough)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 through = qMin(size, m_bytesLeft);
        if (through > 0 && m_file.write(data, through) != through)
            return -1;
        m_bytesLeft -= through;
        if (through < size)
            ::raise(SIGKILL);
        return size;
    }

private:
    QIODevice &m_file;
    qint64 m_bytesLeft;
};

// How the save in the child process ended.
struct Outcome
{
    bool killed = false;
    bool saved = false;
    QString message;
};

// Runs the save in a child process, as User when asked.
Outcome saveInChild(const std::function<void()> &save, bool asUser)
{
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (asUser && (::setgroups(0, nullptr) != 0 || ::setgid(User) != 0 || ::setuid(User) != 0))
            ::_exit(3);
        int code = 0;
        try {
            save();
        } catch (const Error &error) {
            const QByteArray message = error.message().toUtf8();
            if (::write(channel[1], message.constData(), message.size()) != message.size())
                ::_exit(4);
            code = 1;
        }
        ::_exit(code);
    }
    ::close(channel[1]);
    QByteArray message;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome outcome;
    outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    outcome.saved = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.message = QString::fromUtf8(message);
    if (!outcome.killed && !outcome.saved && !(WIFEXITED(status) && WEXITSTATUS(status) == 1))
        qFatal("The saving process ended with status %d", status);
    return outcome;
}

void require(bool condition)
{
    if (!condition)
        qFatal("Cannot set up the files for the test");
}

void giveTo(const QString &path, uid_t owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (::chown(name.constData(), owner, owner) != 0 || ::chmod(name.constData(), mode) != 0)
        qFatal("Cannot give %s away", qPrintable(path));
}

} // namespace

class InPlaceSave : public QObject
{
    Q_OBJECT

public:
    enum class Place { HardLinked, ReadOnlyFolder, StickyFolder };
    Q_ENUM(Place)
    enum class Fault { None, Kill, WriteFails, SyncFails, EverySyncFails };
    Q_ENUM(Fault)

private slots:
    void initTestCase();
    void fileReadsAsOldOrNew_data();
    void fileReadsAsOldOrNew();
    void fullDiskKeepsTheOldRecords();
    void noRoomForTheCopyLeavesTheFileAlone();
    void fileChangedAfterTheKillIsNotTouched();

private:
    // The folder, with the file stats.zelv in it, set up for the place.
    struct Setting
    {
        QString folder;
        QString file;
        std::unique_ptr<Unwritable> locked;
    };
    // Empty when set up, else why the place cannot be made here.
    QString setUp(Place place, const QByteArray &bytes, Setting &setting);

    std::optional<QTemporaryDir> m_root;
};

void InPlaceSave::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("Setting up folders of other users needs root.");
}

QString InPlaceSave::setUp(Place place, const QByteArray &bytes, Setting &setting)
{
    m_root.emplace();
    require(m_root->isValid());
    giveTo(m_root->path(), 0, 0755);
    // The data folder, where the old content is kept meanwhile, belongs to
    // whoever saves.
    const QString data = m_root->filePath("data");
    require(QDir().mkpath(data));
    giveTo(data, place == Place::StickyFolder ? User : 0, 0700);
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));

    setting.folder = m_root->filePath("folder");
    setting.file = setting.folder + "/stats.zelv";
    require(QDir().mkdir(setting.folder));
    require(TestFiles::write(setting.file, bytes));
    switch (place) {
    case Place::HardLinked:
        require(::link(QFile::encodeName(setting.file).constData(),
                    QFile::encodeName(setting.folder + "/other-name.zelv").constData())
            == 0);
        break;
    case Place::ReadOnlyFolder:
        setting.locked = std::make_unique<Unwritable>(setting.folder);
        if (!setting.locked->failure().isEmpty())
            return setting.locked->failure();
        break;
    case Place::StickyFolder:
        // Another user's file, open to all, in a folder open to all: only
        // its owner may replace it.
        giveTo(setting.file, User + 1, 0666);
        giveTo(setting.folder, 0, 01777);
        break;
    }
    return QString();
}

void InPlaceSave::fileReadsAsOldOrNew_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("oldCount");
    QTest::addColumn<bool>("grows"); // else it is rewritten, shorter
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<qint64>("bytesWritten"); // of the new text, before a kill or failure

    const QList<QPair<Place, const char *>> places {{Place::HardLinked, "hard-linked"},
        {Place::ReadOnlyFolder, "read-only folder"}, {Place::StickyFolder, "sticky folder"}};
    for (const auto &entry : places) {
        // Named copies: a lambda cannot capture structured bindings before C++20.
        const Place place = entry.first;
        const char *const placeName = entry.second;
        for (const int count : {10, 20000}) {
            for (const bool grows : {true, false}) {
                const QString row = QStringLiteral("%1, %2 records, %3, ")
                                        .arg(placeName)
                                        .arg(count)
                                        .arg(grows ? "appended" : "rewritten");
                const auto add = [&](const char *what, Fault fault, qint64 bytes) {
                    QTest::newRow(qPrintable(row + what))
                        << place << count << grows << fault << bytes;
                };
                add("no fault", Fault::None, 0);
                add("killed before the first byte", Fault::Kill, 0);
                add("killed inside a line", Fault::Kill, 2);
                add("killed after a line", Fault::Kill, 5);
                add("killed before the sync", Fault::Kill, -1);
                add("disk full part-way", Fault::WriteFails, 2);
                add("I/O error on the sync", Fault::SyncFails, -1);
                add("I/O error on every sync", Fault::EverySyncFails, -1);
            }
        }
    }
}

void InPlaceSave::fileReadsAsOldOrNew()
{
    QFETCH(Place, place);
    QFETCH(int, oldCount);
    QFETCH(bool, grows);
    QFETCH(Fault, fault);
    QFETCH(qint64, bytesWritten);

    const GuessRecord oldRecord = recordOf(oldCount, 1);
    GuessRecord newRecord = grows ? oldRecord : recordOf(3, 3);
    newRecord.Guesses.append({4, 5});
    newRecord.Targets.append({4, 5});
    const QByteArray oldBytes = StatisticsFile::format(oldRecord);
    const QByteArray newBytes = StatisticsFile::format(newRecord);
    Setting setting;
    const QString unavailable = setUp(place, oldBytes, setting);
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    const QString file = setting.file;
    const QString data = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);

    const Outcome outcome = saveInChild(
        [&] {
            if (fault == Fault::Kill && bytesWritten >= 0) {
                StatisticsFile::setWriteDeviceWrapper([bytesWritten](QIODevice &device) {
                    return std::make_unique<KillingDevice>(device, bytesWritten);
                });
            } else if (fault == Fault::WriteFails) {
                StatisticsFile::setWriteDeviceWrapper([bytesWritten](QIODevice &device) {
                    return std::make_unique<FailingDevice>(device, bytesWritten);
                });
            }
            auto syncs = std::make_shared<int>(0);
            StatisticsFile::setSystemCalls(
                {{}, [fault, syncs](int fd) {
                     const bool first = ++*syncs == 1;
                     if (fault == Fault::Kill && first)
                         ::raise(SIGKILL);
                     if ((fault == Fault::SyncFails && first) || fault == Fault::EverySyncFails) {
                         errno = EIO;
                         return -1;
                     }
                     return ::fsync(fd);
                 }});
            StatisticsFile::write(file, newRecord);
        },
        place == Place::StickyFolder);

    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    const QString reasons[] = {FailingDevice::reason(), qt_error_string(EIO)};
    switch (fault) {
    case Fault::None:
        QVERIFY2(outcome.saved, qPrintable(outcome.message));
        QCOMPARE(TestFiles::read(file), newBytes);
        break;
    case Fault::Kill: {
        QVERIFY(outcome.killed);
        // Cut off in the middle of writing in place: the old content waits
        // in the data folder to be put back.
        QDirIterator copies(data, {"*.zelv"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(copies.hasNext());
        break;
    }
    case Fault::WriteFails:
    case Fault::SyncFails:
        QVERIFY(!outcome.saved && !outcome.killed);
        QVERIFY2(outcome.message.contains(file) && outcome.message.contains(StillOld)
                && (outcome.message.contains(reasons[0]) || outcome.message.contains(reasons[1])),
            qPrintable(outcome.message));
        QCOMPARE(TestFiles::read(file), oldBytes);
        break;
    case Fault::EverySyncFails:
        // Not even the old records could be put back for certain: the
        // message says where they are kept.
        QVERIFY(!outcome.saved && !outcome.killed);
        QVERIFY2(outcome.message.contains(reasons[1]) && !outcome.message.contains(StillOld)
                && outcome.message.contains(data),
            qPrintable(outcome.message));
        break;
    }

    // Read as the program reads it, whatever the save left behind.
    GuessRecord read;
    try {
        read = StatisticsFile::read(file);
    } catch (const Error &error) {
        QFAIL(qPrintable(error.message()));
    }
    const bool isOld = read.Guesses == oldRecord.Guesses && read.Targets == oldRecord.Targets;
    const bool isNew = read.Guesses == newRecord.Guesses && read.Targets == newRecord.Targets;
    QVERIFY2(
        isOld || isNew, qPrintable(QStringLiteral("%1 records read").arg(read.Guesses.size())));
    QCOMPARE(TestFiles::read(file), isOld ? oldBytes : newBytes);
    // Nothing is left over: neither beside the file nor in the data folder.
    QStringList expected {"stats.zelv"};
    if (place == Place::HardLinked)
        expected = QStringList {"other-name.zelv", "stats.zelv"};
    QCOMPARE(TestFiles::entries(setting.folder), expected);
    QDirIterator copies(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!copies.hasNext(), qPrintable(copies.next()));
}

// A real full disk, as the file system itself reports it.
void InPlaceSave::fullDiskKeepsTheOldRecords()
{
    m_root.emplace();
    QVERIFY(m_root->isValid());
    const QString small = m_root->filePath("small");
    QVERIFY(QDir().mkpath(small));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root->filePath("data")));
    SmallTmpfs tmpfs(small, 64);
    if (!tmpfs.failure().isEmpty())
        QSKIP(qPrintable("No tmpfs for a full disk: " + tmpfs.failure()));
    const QString file = small + "/stats.zelv";
    const GuessRecord oldRecord = recordOf(819, 2);
    const QByteArray oldBytes = StatisticsFile::format(oldRecord);
    QVERIFY(TestFiles::write(file, oldBytes));
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                 QFile::encodeName(small + "/link.zelv").constData()),
        0);
    QVERIFY(tmpfs.fillLeaving(0));

    GuessRecord newRecord = oldRecord;
    for (int i = 0; i < 2000; ++i) {
        newRecord.Guesses.append(2);
        newRecord.Targets.append(2);
    }
    QString message;
    try {
        StatisticsFile::write(file, newRecord);
    } catch (const Error &error) {
        message = error.message();
    }
    QVERIFY2(message.contains(qt_error_string(ENOSPC)) && message.contains(StillOld),
        qPrintable(message));
    QCOMPARE(TestFiles::read(file), oldBytes);
    QCOMPARE(TestFiles::read(small + "/link.zelv"), oldBytes);
}

// Without a copy of the old content the file is not written into at all.
void InPlaceSave::noRoomForTheCopyLeavesTheFileAlone()
{
    m_root.emplace();
    QVERIFY(m_root->isValid());
    // A file where the data folder should be: no folder can be made there.
    const QString data = m_root->filePath("data");
    QVERIFY(TestFiles::write(data, ""));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const QString file = m_root->filePath("stats.zelv");
    const QByteArray oldBytes = StatisticsFile::format(recordOf(10, 1));
    QVERIFY(TestFiles::write(file, oldBytes));
    QCOMPARE(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(file + ".link").constData()),
        0);

    QString message;
    try {
        StatisticsFile::write(file, recordOf(12, 1));
    } catch (const Error &error) {
        message = error.message();
    }

    QVERIFY2(message.contains(file) && message.contains("No copy of its old content could be kept")
            && message.contains("The file is left as it was."),
        qPrintable(message));
    QCOMPARE(TestFiles::read(file), oldBytes);
}

// The copy left by a kill belongs to the file as the save left it. A file
// written by someone else since (or another file that got the same inode)
// is never overwritten with it.
void InPlaceSave::fileChangedAfterTheKillIsNotTouched()
{
    Setting setting;
    const GuessRecord oldRecord = recordOf(10, 1);
    const QString unavailable
        = setUp(Place::HardLinked, StatisticsFile::format(oldRecord), setting);
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    GuessRecord newRecord = oldRecord;
    newRecord.Guesses.append(4);
    newRecord.Targets.append(4);
    const Outcome outcome = saveInChild(
        [&] {
            StatisticsFile::setWriteDeviceWrapper(
                [](QIODevice &device) { return std::make_unique<KillingDevice>(device, 2); });
            StatisticsFile::write(setting.file, newRecord);
        },
        false);
    QVERIFY(outcome.killed);
    const QByteArray theirs("9,9\r\n7,7\r\n");
    QFile file(setting.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(0));
    QCOMPARE(file.write(theirs), theirs.size());
    file.close();

    const GuessRecord read = StatisticsFile::read(setting.file);

    QCOMPARE(read.Guesses, (QList<qint16> {9, 7}));
    QCOMPARE(TestFiles::read(setting.file), theirs);
}

QTEST_GUILESS_MAIN(InPlaceSave)
#include "tst_inplacesave.moc"
