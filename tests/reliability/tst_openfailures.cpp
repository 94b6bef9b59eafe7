// An open whose file fails between the dialog and the read, or during the
// read, loses nothing: the document keeps its record, its unsaved changes,
// its name and its caption, and no file is touched.

#include "DocumentFixture.h"
#include "FaultyReads.h"
#include "NothingLost.h"
#include "TestFiles.h"
#include "document/Document.h"
#include "document/StatisticsFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>
#include <sys/stat.h>

// Each test function runs against a fresh DocumentFixture built in init and destroyed in cleanup,
// so no row sees files or document state left by an earlier row.
class OpenFailures : public QObject
{
    Q_OBJECT

public:
    // These are the ways the picked file fails between the dialog's answer and the read. Q_ENUM
    // registers the type so it can serve as a QTest data column.
    enum class Fault { ReplacedByFolder, ReplacedByPipe, Vanished, FolderVanished };
    Q_ENUM(Fault)

private slots:
    void init();
    void cleanup();

    void fileFailsBeforeTheRead_data();
    void fileFailsBeforeTheRead();
    void readFailsPartWay_data();
    void readFailsPartWay();

private:
    // The fixture is an optional so init can build a new one for each row and cleanup can destroy
    // it before the next.
    std::optional<DocumentFixture> m_fixture;
};

void OpenFailures::init()
{
    m_fixture.emplace();
    QDir(m_fixture->root()).mkpath(QStringLiteral("elsewhere"));
    writeFile(m_fixture->path(QStringLiteral("elsewhere/picked.zelv")), "1,1\r\n");
}

void OpenFailures::cleanup()
{
    // The system calls are static state on StatisticsFile, and resetting them keeps
    // readFailsPartWay's FaultyReads from reaching later rows.
    StatisticsFile::setSystemCalls({});
    m_fixture.reset();
}

void OpenFailures::fileFailsBeforeTheRead_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("the file is replaced by a folder")
        << Fault::ReplacedByFolder << QStringList {QStringLiteral("is not a regular file")};
    // Opening a pipe nobody writes to must not wait for a writer.
    QTest::newRow("the file is replaced by a pipe")
        << Fault::ReplacedByPipe << QStringList {QStringLiteral("is not a regular file")};
    QTest::newRow("the file vanishes") << Fault::Vanished << QStringList {qt_error_string(ENOENT)};
    QTest::newRow("its folder vanishes")
        << Fault::FolderVanished << QStringList {qt_error_string(ENOENT)};
}

void OpenFailures::fileFailsBeforeTheRead()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, reasons);
    Document &document = m_fixture->document();
    const QString picked = m_fixture->path(QStringLiteral("elsewhere/picked.zelv"));
    const DocumentState before = stateOf(document, m_fixture->window());

    FolderContents filesBefore;
    // The callback runs as the dialog is answered, after the pick and before the read, which is
    // the gap these faults fall into.
    m_fixture->answerFileDialogs(picked, [&] {
        switch (fault) {
        case Fault::ReplacedByFolder:
            QVERIFY(QFile::remove(picked));
            QVERIFY(QDir().mkdir(picked));
            break;
        case Fault::ReplacedByPipe:
            QVERIFY(QFile::remove(picked));
            QCOMPARE(::mkfifo(QFile::encodeName(picked).constData(), 0600), 0);
            break;
        case Fault::Vanished:
            QVERIFY(QFile::remove(picked));
            break;
        case Fault::FolderVanished:
            // This takes the file's folder with it, so the path fails at its folder and not only
            // at its last part.
            QVERIFY(QDir(m_fixture->path(QStringLiteral("elsewhere"))).removeRecursively());
            break;
        }
        // The folder listing is taken after the damage, so only what the failed open itself does
        // is compared.
        filesBefore = contentsOf(m_fixture->root());
    });
    // The open is called with an empty name, and the picked path reaches it only through the
    // answered dialog.
    const QString message = errorMessageOf([&] { document.OnOpenDocument(QString()); });

    verifyFailedLosingNothing(message, picked, reasons, before,
        stateOf(document, m_fixture->window()), filesBefore, contentsOf(m_fixture->root()));
}

void OpenFailures::readFailsPartWay_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("faultAt");
    // A full record whose read fails after 100 bytes once opened as a
    // 20-record document.
    QTest::newRow("full record, after 100 bytes") << int(GuessRecord::MaxRecords) << qint64(100);
    // A record takes five bytes here, so MaxRecords * 5 - 1 leaves only the last byte unread.
    QTest::newRow("full record, one byte short")
        << int(GuessRecord::MaxRecords) << qint64(GuessRecord::MaxRecords * 5 - 1);
    QTest::newRow("one record, at the first byte") << 1 << qint64(0);
    // All five bytes arrive, then the next read fails with EIO where it would have reported the
    // end, and the open must still fail.
    QTest::newRow("one record, at the end") << 1 << qint64(5);
}

void OpenFailures::readFailsPartWay()
{
    QFETCH(int, records);
    QFETCH(qint64, faultAt);
    Document &document = m_fixture->document();
    const QString picked = m_fixture->path(QStringLiteral("elsewhere/picked.zelv"));
    writeFile(picked, TestFiles::misses(records));
    const DocumentState before = stateOf(document, m_fixture->window());
    const FolderContents filesBefore = contentsOf(m_fixture->root());
    m_fixture->answerFileDialogs(picked);
    // Chunks of up to 1 << 20 bytes leave the fault position to decide where reading stops. With
    // faultAt 100, the first read asks for at most 100 bytes and the next returns -1.
    StatisticsFile::setSystemCalls({FaultyReads {1 << 20, faultAt}, {}});

    const QString message = errorMessageOf([&] { document.OnOpenDocument(QString()); });

    verifyFailedLosingNothing(message, picked, {qt_error_string(EIO)}, before,
        stateOf(document, m_fixture->window()), filesBefore, contentsOf(m_fixture->root()));
}

QTEST_MAIN(OpenFailures)
#include "tst_openfailures.moc"
