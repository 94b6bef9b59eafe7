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
const QByteArray OldBytes("9,9\r\n");
const QByteArray SavedBytes("1,1\r\n2,2\r\n");

struct stat statusOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("Cannot look at %s", qPrintable(path));
    return status;
}

void own(const QString &path, uid_t owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (::chown(name.constData(), owner, owner) != 0 || ::chmod(name.constData(), mode) != 0)
        qFatal("Cannot give %s away", qPrintable(path));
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

    void saveWhereAPlainWriteWorks_data()
    {
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("fileOwner");
        QTest::addColumn<uint>("fileMode");
        QTest::addColumn<QString>("outcome"); // "replaced", "in place" or a reason

        // No new file can be made beside the old one: written in place.
        QTest::newRow("own file in a read-only folder") << 0u << 0755u << uint(User) << 0644u << "in place";
        // A new file could be made, but only the file's owner may put it in
        // the old one's place.
        QTest::newRow("another user's writable file in a sticky folder")
            << 0u << 01777u << uint(OtherUser) << 0666u << "in place";
        QTest::newRow("own file in a sticky folder") << 0u << 01777u << uint(User) << 0644u << "replaced";
        QTest::newRow("own file in own folder") << uint(User) << 0755u << uint(User) << 0644u << "replaced";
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

        QProcess save;
        save.start("setpriv", {"--reuid", QString::number(User), "--regid", QString::number(User),
                               "--clear-groups", SAVE_STATISTICS, file});
        QVERIFY(save.waitForFinished(10000));
        const QString message = QString::fromLocal8Bit(save.readAllStandardError());

        const struct stat after = statusOf(file);
        QCOMPARE(TestFiles::entries(folder), QStringList{"stats.zelv"});
        if (outcome == "replaced" || outcome == "in place") {
            QVERIFY2(save.exitCode() == 0, qPrintable(message));
            QCOMPARE(TestFiles::read(file), SavedBytes);
            QCOMPARE(after.st_ino == before.st_ino, outcome == "in place");
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_mode, before.st_mode);
        } else {
            QCOMPARE(save.exitCode(), 1);
            QVERIFY2(message.contains(file) && message.contains(outcome), qPrintable(message));
            QCOMPARE(TestFiles::read(file), OldBytes);
        }
    }
};

QTEST_GUILESS_MAIN(OtherUsers)
#include "tst_otherusers.moc"
