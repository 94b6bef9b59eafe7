// A save that fails, wherever it fails, loses nothing: the old file stays
// byte for byte, no stray file is left, and the document keeps its record,
// its unsaved changes, its name and its caption.

#include "DocumentFixture.h"
#include "FileSystemFaults.h"
#include "NothingLost.h"
#include "document/Document.h"
#include "document/StatisticsFile.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <cerrno>
#include <memory>
#include <optional>

// Every test goes through verifyFailingSave, which snapshots the document and the fixture's
// folder, runs Save or Save As with a fault in place, and requires the failure to leave both
// unchanged.
class SaveFailures : public QObject
{
    Q_OBJECT

public:
    // This picks which command the row runs: Save writes to the document's own file, and SaveAs
    // writes to the row's target, picked through the dialog.
    enum class Save { Save, SaveAs };
    Q_ENUM(Save)

private slots:
    void init();
    void cleanup();

    void writeFailsPartWay_data();
    void writeFailsPartWay();
    void diskFills_data();
    void diskFills();
    void folderGoneBeforeTheWrite_data();
    void folderGoneBeforeTheWrite();
    void targetUnwritable_data();
    void targetUnwritable();
    void nameTheVolumeRefuses();

private:
    void addSaveColumns();
    // Saves as the row says and checks that it fails, for one of the given
    // reasons, with nothing lost. Meanwhile runs just before the write begins.
    void verifyFailingSave(const QStringList &reasons, const std::function<void()> &meanwhile = {});

    std::optional<DocumentFixture> m_fixture;
};

void SaveFailures::init()
{
    m_fixture.emplace();
    // The elsewhere folder gives Save As a folder apart from work, and work/other.zelv gives it an
    // existing file to write over.
    QDir(m_fixture->root()).mkpath(QStringLiteral("elsewhere"));
    writeFile(m_fixture->path(QStringLiteral("work/other.zelv")), "5,5\r\n");
}

void SaveFailures::cleanup()
{
    // The write-device wrapper is static state on StatisticsFile, and clearing it keeps
    // writeFailsPartWay's FailingDevice from reaching later rows.
    StatisticsFile::setWriteDeviceWrapper({});
    m_fixture.reset();
}

void SaveFailures::addSaveColumns()
{
    QTest::addColumn<Save>("save");
    // Relative to the fixture's folder; only Save As picks a target.
    QTest::addColumn<QString>("target");
}

void SaveFailures::verifyFailingSave(
    const QStringList &reasons, const std::function<void()> &meanwhile)
{
    QFETCH(Save, save);
    QFETCH(QString, target);
    Document &document = m_fixture->document();
    const DocumentState before = stateOf(document, m_fixture->window());
    const QString fileName = save == Save::Save ? document.Filename() : m_fixture->path(target);

    FolderContents filesBefore;
    // The snapshot is taken after meanwhile, so files it removes are part of the baseline and only
    // what the save itself does is compared.
    const auto beforeTheWrite = [&] {
        if (meanwhile)
            meanwhile();
        filesBefore = contentsOf(m_fixture->root());
    };
    QString message;
    if (save == Save::Save) {
        beforeTheWrite();
        message = errorMessageOf([&] { document.OnSaveDocument(); });
    } else {
        // For Save As, the step runs when the dialog is answered, after the target is chosen and
        // before the write.
        m_fixture->answerFileDialogs(fileName, beforeTheWrite);
        message = errorMessageOf([&] { document.OnSaveAsDocument(); });
    }

    verifyFailedLosingNothing(message, fileName, reasons, before,
        stateOf(document, m_fixture->window()), filesBefore, contentsOf(m_fixture->root()));
}

void SaveFailures::writeFailsPartWay_data()
{
    addSaveColumns();
    QTest::addColumn<qint64>("bytesWritten");
    // The document's file is 20 bytes long: four lines of five bytes.
    QTest::newRow("save, at the first byte") << Save::Save << QString() << qint64(0);
    // These rows cut the write at bytes 0, 2, 5 and 19 of 20: before anything, mid-line, on a line
    // boundary, and just short of the end.
    QTest::newRow("save, inside the first line") << Save::Save << QString() << qint64(2);
    QTest::newRow("save, after a whole line") << Save::Save << QString() << qint64(5);
    QTest::newRow("save, one byte short") << Save::Save << QString() << qint64(19);
    // The existing other.zelv must survive byte for byte. Seven bytes stops inside the second
    // line, after the first line's five.
    QTest::newRow("save as over another file, inside a line")
        << Save::SaveAs << QStringLiteral("work/other.zelv") << qint64(7);
    QTest::newRow("save as a new file, one byte short")
        << Save::SaveAs << QStringLiteral("elsewhere/new.zelv") << qint64(19);
}

void SaveFailures::writeFailsPartWay()
{
    QFETCH(qint64, bytesWritten);
    // The wrapper is handed each device StatisticsFile writes through, so the row's byte count
    // decides where the write breaks, whichever file Save or Save As targets.
    StatisticsFile::setWriteDeviceWrapper([bytesWritten](QIODevice &file) {
        return std::make_unique<FailingDevice>(file, bytesWritten);
    });
    verifyFailingSave({FailingDevice::reason()});
}

void SaveFailures::diskFills_data()
{
    addSaveColumns();
    QTest::newRow("save") << Save::Save << QString();
    QTest::newRow("save as over another file")
        << Save::SaveAs << QStringLiteral("small/other.zelv");
}

void SaveFailures::diskFills()
{
    const QString small = m_fixture->path(QStringLiteral("small"));
    QDir().mkpath(small);
    // SmallTmpfs mounts a tmpfs on small. A non-empty failure text means it could not, and the
    // test is skipped.
    SmallTmpfs tmpfs(small, 64);
    if (!tmpfs.failure().isEmpty())
        QSKIP(qPrintable("No tmpfs for a full disk: " + tmpfs.failure()));

    // 3000 records take 15 000 bytes; the disk keeps 8 KiB free for them.
    const QString own = small + QStringLiteral("/old.zelv");
    // The document's file and Save As's target both sit on the small volume, so either save must
    // write its 15 000 bytes there.
    writeFile(own, QByteArray("3,3\r\n").repeated(3000));
    writeFile(small + QStringLiteral("/other.zelv"), "5,5\r\n");
    m_fixture->reopen(own);
    // The volume is filled after the files are written, so they already exist and only the save's
    // write runs out of space.
    QVERIFY(tmpfs.fillLeaving(8192));

    verifyFailingSave({qt_error_string(ENOSPC)});
}

void SaveFailures::folderGoneBeforeTheWrite_data()
{
    addSaveColumns();
    QTest::addColumn<QString>("folder");
    QTest::newRow("save, the document's folder")
        << Save::Save << QString() << QStringLiteral("work");
    QTest::newRow("save as, the folder picked in the dialog")
        << Save::SaveAs << QStringLiteral("elsewhere/new.zelv") << QStringLiteral("elsewhere");
}

void SaveFailures::folderGoneBeforeTheWrite()
{
    QFETCH(QString, folder);
    // The folder is removed inside meanwhile, just before the write, so the save meets ENOENT
    // where it would create or replace its file.
    verifyFailingSave({qt_error_string(ENOENT)},
        [&] { QVERIFY(QDir(m_fixture->path(folder)).removeRecursively()); });
}

void SaveFailures::targetUnwritable_data()
{
    addSaveColumns();
    QTest::addColumn<QString>("unwritable");
    QTest::addColumn<QStringList>("reasons");
    // A file that cannot be written is reported with this phrase rather than an errno text.
    const QStringList fileReasons {QStringLiteral("is not writable")};
    // Root is held back by the immutable flag, anyone else by permissions.
    const QStringList folderReasons {qt_error_string(EPERM), qt_error_string(EACCES)};
    QTest::newRow("save, the document's file")
        << Save::Save << QString() << QStringLiteral("work/old.zelv") << fileReasons;
    QTest::newRow("save as over an unwritable file")
        << Save::SaveAs << QStringLiteral("work/other.zelv") << QStringLiteral("work/other.zelv")
        << fileReasons;
    QTest::newRow("save as into an unwritable folder")
        << Save::SaveAs << QStringLiteral("elsewhere/new.zelv") << QStringLiteral("elsewhere")
        << folderReasons;
}

void SaveFailures::targetUnwritable()
{
    QFETCH(QString, unwritable);
    QFETCH(QStringList, reasons);
    // The lock stays in scope through the save. A non-empty failure text means the path could not
    // be made unwritable, and the row is skipped.
    const Unwritable locked(m_fixture->path(unwritable));
    if (!locked.failure().isEmpty())
        QSKIP(qPrintable(locked.failure()));
    verifyFailingSave(reasons);
}

// A FAT volume refuses ":" in a name and says only "Operation not
// permitted"; the message names the character.
void SaveFailures::nameTheVolumeRefuses()
{
    if (QStandardPaths::findExecutable("fusefat").isEmpty()
        || QStandardPaths::findExecutable("mkfs.vfat").isEmpty())
        QSKIP("No fusefat or mkfs.vfat to make a FAT volume.");
    const QString image = m_fixture->path(QStringLiteral("fat.img"));
    const QString volume = m_fixture->path(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(volume));
    QFile imageFile(image);
    QVERIFY(imageFile.open(QIODevice::WriteOnly) && imageFile.resize(2 * 1024 * 1024));
    imageFile.close();
    // Quietly: both tell of the volume they made.
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    };
    QVERIFY(run("mkfs.vfat", {image}));
    // Mounting can fail where FUSE is unavailable, and the test is skipped then instead of
    // failing.
    if (!run("fusefat", {"-o", "rw+", image, volume}))
        QSKIP("The FAT volume cannot be mounted here.");
    // The guard unmounts when the function returns, including when a failed check returns early.
    const auto unmount = qScopeGuard([&] { run("fusermount", {"-u", volume}); });
    GuessRecord record;
    record.Guesses = {1};
    record.Targets = {1};

    // This calls the static write directly, without the document, so only the file layer's message
    // is checked.
    const QString message
        = errorMessageOf([&] { StatisticsFile::write(volume + "/a:b.zelv", record); });

    // The message must name both the full path and the refused character, not just give the
    // system's own text.
    QVERIFY2(message.contains(volume + "/a:b.zelv")
            && message.contains("The volume may not take these characters in file names: :"),
        qPrintable(message));
}

QTEST_MAIN(SaveFailures)
#include "tst_savefailures.moc"
