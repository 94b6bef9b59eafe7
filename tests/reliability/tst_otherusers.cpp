// Saves made by an ordinary user, where folders and files belong to others:
// the program runs as root here, so each save runs in a process of its own
// under a spare user id.

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t User = 40001;
constexpr uid_t OtherUser = 40002;
constexpr gid_t TeamGroup = 40003;
const QByteArray OldBytes("9,9\r\n");
const QByteArray SavedBytes("1,1\r\n2,2\r\n");

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("Cannot look at %s", qPrintable(path));
    return status;
}

void own(const QString &path, uid_t owner, mode_t mode, gid_t group = gid_t(-1))
{
    const QByteArray name = QFile::encodeName(path);
    if (::chown(name.constData(), owner, group == gid_t(-1) ? owner : group) != 0
        || ::chmod(name.constData(), mode) != 0)
        qFatal("Cannot give %s away", qPrintable(path));
}

// What a command prints about the file; fails the test when it fails.
QString commandOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Owner, group, permissions, access control list and every extended
// attribute, as the system's own tools show them.
QString protectionOf(const QString &path)
{
    return commandOutput("getfacl", {"-n", "-p", path})
        + commandOutput("getfattr", {"-d", "-m", "-", "--absolute-names", path});
}

// Saves the file as User, with a data folder of its own for the copy kept
// during an in-place save. The message printed on failure, if any.
QString saveAsUser(const QString &file, const QString &dataFolder, int *exitCode)
{
    QProcess save;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataFolder);
    save.setProcessEnvironment(environment);
    save.start("setpriv",
        {"--reuid", QString::number(User), "--regid", QString::number(User), "--clear-groups",
            SAVE_STATISTICS, file});
    if (!save.waitForFinished(10000))
        qFatal("The save as another user hangs");
    *exitCode = save.exitCode();
    return QString::fromLocal8Bit(save.readAllStandardError());
}

// A data folder that belongs to User, as a home folder would.
QString userDataFolder(const QTemporaryDir &root)
{
    const QString folder = root.filePath("user-data");
    if (!QDir().mkpath(folder))
        qFatal("Cannot make %s", qPrintable(folder));
    own(folder, User, 0700);
    return folder;
}

} // namespace

class OtherUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("Saving as another user needs root to switch to that user.");
    }

    // Whether the file is replaced or written in place, it keeps all that
    // decides who may do what with it.
    void whatProtectsTheFileIsKept_data()
    {
        QTest::addColumn<uint>("folderGroup");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("fileOwner");
        QTest::addColumn<uint>("fileGroup");
        QTest::addColumn<uint>("fileMode");
        QTest::addColumn<QString>("accessControl"); // for setfacl -m, or none

        QTest::newRow("another user's file open to all")
            << uint(User) << 0755u << uint(OtherUser) << uint(OtherUser) << 0666u << QString();
        QTest::newRow("own file in a group the saver is not in")
            << uint(User) << 0755u << uint(User) << uint(TeamGroup) << 0664u << QString();
        QTest::newRow("another user's file in a team folder that passes on its group") << uint(
            TeamGroup) << 02777u << uint(OtherUser) << uint(TeamGroup) << 0666u << QString();
        QTest::newRow("own file shared with another user by an access control list")
            << uint(User) << 0755u << uint(User) << uint(User) << 0640u
            << QStringLiteral("u:%1:rw").arg(OtherUser);
        QTest::newRow("another user's file shared with the saver by an access control list")
            << uint(User) << 0755u << uint(OtherUser) << uint(OtherUser) << 0600u
            << QStringLiteral("u:%1:rw").arg(User);
    }

    void whatProtectsTheFileIsKept()
    {
        QFETCH(uint, folderGroup);
        QFETCH(uint, folderMode);
        QFETCH(uint, fileOwner);
        QFETCH(uint, fileGroup);
        QFETCH(uint, fileMode);
        QFETCH(QString, accessControl);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        own(root.path(), 0, 0755);
        const QString folder = root.filePath("folder");
        const QString file = folder + "/stats.zelv";
        QVERIFY(QDir().mkdir(folder));
        own(folder, folderGroup == TeamGroup ? 0 : User, folderMode, folderGroup);
        QVERIFY(TestFiles::write(file, OldBytes));
        own(file, fileOwner, fileMode, fileGroup);
        if (!accessControl.isEmpty())
            commandOutput("setfacl", {"-m", accessControl, file});
        commandOutput("setfattr", {"-n", "user.origin", "-v", "kept by hand", file});
        const QString before = protectionOf(file);

        int exitCode = 0;
        const QString message = saveAsUser(file, userDataFolder(root), &exitCode);

        QVERIFY2(exitCode == 0, qPrintable(message));
        QCOMPARE(TestFiles::read(file), SavedBytes);
        QCOMPARE(protectionOf(file), before);
        QCOMPARE(TestFiles::entries(folder), QStringList {"stats.zelv"});
    }

    void saveWhereAPlainWriteWorks_data()
    {
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("fileOwner");
        QTest::addColumn<uint>("fileMode");
        QTest::addColumn<QString>("outcome"); // "replaced", "in place" or a reason

        // No new file can be made beside the old one: written in place.
        QTest::newRow("own file in a read-only folder")
            << 0u << 0755u << uint(User) << 0644u << "in place";
        // A new file could be made, but only the file's owner may put it in
        // the old one's place.
        QTest::newRow("another user's writable file in a sticky folder")
            << 0u << 01777u << uint(OtherUser) << 0666u << "in place";
        QTest::newRow("own file in a sticky folder")
            << 0u << 01777u << uint(User) << 0644u << "replaced";
        QTest::newRow("own file in own folder")
            << uint(User) << 0755u << uint(User) << 0644u << "replaced";
        QTest::newRow("read-only file in a read-only folder")
            << 0u << 0755u << uint(User) << 0444u << "Permission denied";
        QTest::newRow("another user's file in a sticky folder, not writable")
            << 0u << 01777u << uint(OtherUser) << 0644u << "Permission denied";
    }

    void saveWhereAPlainWriteWorks()
    {
        QFETCH(uint, folderOwner);
        QFETCH(uint, folderMode);
        QFETCH(uint, fileOwner);
        QFETCH(uint, fileMode);
        QFETCH(QString, outcome);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        own(root.path(), 0, 0755); // the user may pass through
        const QString folder = root.filePath("folder");
        const QString file = folder + "/stats.zelv";
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(TestFiles::write(file, OldBytes));
        own(file, fileOwner, fileMode);
        own(folder, folderOwner, folderMode);
        const struct stat before = statusOf(file);

        int exitCode = 0;
        const QString message = saveAsUser(file, userDataFolder(root), &exitCode);

        const struct stat after = statusOf(file);
        QCOMPARE(TestFiles::entries(folder), QStringList {"stats.zelv"});
        if (outcome == "replaced" || outcome == "in place") {
            QVERIFY2(exitCode == 0, qPrintable(message));
            QCOMPARE(TestFiles::read(file), SavedBytes);
            QCOMPARE(after.st_ino == before.st_ino, outcome == "in place");
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_mode, before.st_mode);
        } else {
            QCOMPARE(exitCode, 1);
            QVERIFY2(message.contains(file) && message.contains(outcome), qPrintable(message));
            QCOMPARE(TestFiles::read(file), OldBytes);
        }
    }
};

QTEST_GUILESS_MAIN(OtherUsers)
#include "tst_otherusers.moc"
