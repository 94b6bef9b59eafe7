/*
 * Starts a frame with each kind of command-line argument and checks the result. A readable file is
 * opened and names the window. No argument, a missing path, a quoted path, a folder or an
 * unreadable file each leave an untitled document. Every start has two cards, zeroed panels and an
 * unmodified document. Only the unreadable file raises a message, one critical one, and the file
 * on disk stays as written.
 */
#include "FrameFixture.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "filename/Globals.h"
#include "platform/StatusBar.h"

#include <QTemporaryDir>
#include <QTest>

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void opensTheCommandLineFileOrStartsUntitled_data();
    void opensTheCommandLineFileOrStartsUntitled();
};

void StartupTest::opensTheCommandLineFileOrStartsUntitled_data()
{
    QTest::addColumn<QString>("argument"); // %1 is a temporary folder
    QTest::addColumn<QByteArray>("content"); // of %1/stats file.zelv
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("messagePart"); // of a critical message; empty: none

    // Three records, the first and last of them hits; every row but the last writes this content.
    const QByteArray good("2,2\r\n1,3\r\n3,3\r\n");
    QTest::newRow("no argument") << QString() << good << false << 0 << QString();
    QTest::newRow("a statistics file, blank in its name")
        << QStringLiteral("%1/stats file.zelv") << good << true << 3 << QString();
    QTest::newRow("a missing file")
        << QStringLiteral("%1/missing.zelv") << good << false << 0 << QString();
    // The quotes stay part of the path, so no file matches and the start is untitled with no
    // message.
    QTest::newRow("in quotes: passed on unchanged, so not found")
        << QStringLiteral("\"%1/stats file.zelv\"") << good << false << 0 << QString();
    QTest::newRow("a folder") << QStringLiteral("%1") << good << false << 0 << QString();
    QTest::newRow("a file that cannot be read")
        << QStringLiteral("%1/stats file.zelv") << QByteArray("2,2\r\nseven,3\r\n") << false << 0
        << QStringLiteral("Line 2");
}

void StartupTest::opensTheCommandLineFileOrStartsUntitled()
{
    QFETCH(QString, argument);
    QFETCH(QByteArray, content);
    QFETCH(bool, named);
    QFETCH(int, records);
    QFETCH(QString, messagePart);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stats file.zelv"));
    QVERIFY(TestFiles::write(path, content));

    // An untitled document takes the next number of this shared counter, so the count is read
    // before start rather than assumed to be 0.
    const quint64 untitledBefore = Globals::UnnamedDocumentCount;
    FrameFixture f;
    // Rows without %1 pass their argument, an empty one included, as it stands.
    f.start(argument.contains(QLatin1String("%1")) ? argument.arg(dir.path()) : argument);
    Frame &frame = *f.frame;

    const QString title = named ? QStringLiteral("stats file.zelv")
                                : QStringLiteral("My Statistics%1").arg(untitledBefore + 1);
    QCOMPARE(frame.windowTitle(), title + QStringLiteral(" - Zelvano"));
    QCOMPARE(frame.Document()->guessRecord().Guesses.size(), records);
    QVERIFY(!frame.Document()->IsModified());
    QCOMPARE(frame.CardCount(), quint8(2));
    // Even a file that opened shows no tries until a guess.
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("0"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Expected), QStringLiteral("50%"));

    if (messagePart.isEmpty()) {
        QVERIFY(f.messages.isEmpty());
    } else {
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages.at(0).icon, MsgBoxIcon::Critical);
        QCOMPARE(f.messages.at(0).title, QStringLiteral("Zelvano"));
        QVERIFY2(f.messages.at(0).text.contains(path), qPrintable(f.messages.at(0).text));
        QVERIFY2(f.messages.at(0).text.contains(messagePart), qPrintable(f.messages.at(0).text));
    }
    QCOMPARE(TestFiles::read(path), content); // never written by a start
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
