/*
 * Tests the FileSystem name helpers: failure messages for refused names, escaping of control
 * characters for display, file existence, absolute paths, and splitting a name at its extension.
 * init builds a temporary folder holding stats.zelv, an empty file notes and a folder sub.d, and
 * makes it current so relative rows resolve inside it. cleanup restores the previous current
 * folder before deleting it. Most tests are data-driven, with one row per case.
 */
#include "platform/FileSystem.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

class FileSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
        QVERIFY(TestFiles::write(m_folder->filePath("stats.zelv"), "1,2\r\n"));
        QVERIFY(TestFiles::write(m_folder->filePath("notes"), ""));
        QVERIFY(QDir(m_folder->path()).mkdir("sub.d"));
        m_previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }

    void cleanup()
    {
        QDir::setCurrent(m_previousCurrent);
        m_folder.reset();
    }

    // A FAT volume refuses a few characters with only "Invalid argument" or
    // "Operation not permitted"; the message names them.
    void refusedNameNamesItsCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("named"); // empty: the system's reason alone

        QTest::newRow("a colon, invalid argument") << "a:b.zelv" << EINVAL << ":";
        QTest::newRow("a colon, not permitted") << "a:b.zelv" << EPERM << ":";
        // Characters are listed once each, in the order they first appear: <a>?b? names < > ?.
        QTest::newRow("several, each once") << "<a>?b?.zelv" << EINVAL << "< > ?";
        // Control characters are named as a backslash-x escape. The literal is split so that the
        // hex escape doesn't take in the b that follows.
        QTest::newRow("a control character") << "a\x01"
                                                "b.zelv"
                                             << EINVAL << "\\x01";
        // Only the last path component is examined, so a colon in a folder name adds nothing.
        QTest::newRow("a colon in the folder only") << "c:d/ab.zelv" << EINVAL << "";
        QTest::newRow("nothing such volumes refuse") << "ab.zelv" << EINVAL << "";
        // Only EINVAL and EPERM get the added line; with EACCES the reason comes back alone.
        QTest::newRow("refused for another reason") << "a:b.zelv" << EACCES << "";
    }

    void refusedNameNamesItsCharacters()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        QFETCH(QString, named);
        // qt_error_string gives the system's text for the error number, so the expected message
        // follows the platform's wording.
        const QString reason = qt_error_string(error);

        // The /media/stick/ prefix supplies a folder part ahead of the last component.
        const QString message = FileSystem::CreateFailure("/media/stick/" + name, reason);

        if (named.isEmpty())
            QCOMPARE(message, reason);
        else
            QCOMPARE(message,
                reason + "\nThe volume may not take these characters in file names: " + named);
    }

    void shownNameEscapesControlCharacters_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain") << "/data/week 1.zelv"
                               << "/data/week 1.zelv";
        QTest::newRow("line end") << "/data/a\nb.zelv"
                                  << "/data/a\\nb.zelv";
        QTest::newRow("tab and carriage return") << "/a\tb\r.zelv"
                                                 << "/a\\tb\\r.zelv";
        QTest::newRow("escape sequence") << "/a\x1b[2J.zelv"
                                         << "/a\\x1b[2J.zelv";
        QTest::newRow("delete and C1 control")
            << QString::fromUtf8("/a\x7f\xc2\x85.zelv") << "/a\\x7f\\x85.zelv";
        QTest::newRow("line separator")
            << QString::fromUtf8("/a\xe2\x80\xa8.zelv") << "/a\\u2028.zelv";
        // Letters beyond ASCII pass through unchanged.
        QTest::newRow("letters beyond ASCII stay")
            << QString::fromUtf8("/caf\xc3\xa9.zelv") << QString::fromUtf8("/caf\xc3\xa9.zelv");
    }

    void shownNameEscapesControlCharacters()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(FileSystem::ShownName(path), shown);
    }

    void fileExistsOnlyForFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");

        QTest::newRow("file, relative") << "stats.zelv" << true;
        QTest::newRow("empty file without extension") << "notes" << true;
        QTest::newRow("file through a folder and back") << "sub.d/../stats.zelv" << true;
        QTest::newRow("folder") << "sub.d" << false;
        QTest::newRow("current folder") << "." << false;
        QTest::newRow("missing") << "missing.zelv" << false;
        // For the empty row, the absolute form is the temporary folder itself, which as a folder
        // also gives false.
        QTest::newRow("empty text") << "" << false;
    }

    void fileExistsOnlyForFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        // Each row is checked both relative to the current folder and as an absolute path.
        QCOMPARE(FileSystem::FileExists(path), exists);
        QCOMPARE(FileSystem::FileExists(m_folder->filePath(path)), exists);
    }

    void absolutePathIsTakenAgainstTheCurrentFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("relativeToFolder");

        QTest::newRow("plain name") << "stats.zelv"
                                    << "stats.zelv";
        QTest::newRow("missing file") << "later.zelv"
                                      << "later.zelv";
        // Dot and dot-dot segments are resolved, not kept.
        QTest::newRow("dot and dot-dot") << "./sub.d/../stats.zelv"
                                         << "stats.zelv";
        QTest::newRow("into a folder") << "sub.d/x.zelv"
                                       << "sub.d/x.zelv";
    }

    void absolutePathIsTakenAgainstTheCurrentFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, relativeToFolder);
        // The expected path is built from the current folder and converted to native separators.
        const QString expected
            = QDir::toNativeSeparators(QDir(QDir::currentPath()).filePath(relativeToFolder));
        QCOMPARE(FileSystem::GetAbsolutePathName(path), expected);
        // A path that is already absolute comes back unchanged.
        QCOMPARE(FileSystem::GetAbsolutePathName(expected), expected);
    }

    void baseAndExtensionNameSplitAtTheLastDotOfTheLastComponent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("extensionName");

        QTest::newRow("statistics file") << "/data/stats.zelv"
                                         << "stats"
                                         << "zelv";
        QTest::newRow("two dots") << "/data/week.2.zelv"
                                  << "week.2"
                                  << "zelv";
        QTest::newRow("no dot") << "/data/notes"
                                << "notes"
                                << "";
        // A final dot gives an empty extension and is dropped from the base name.
        QTest::newRow("final dot") << "/data/notes."
                                   << "notes"
                                   << "";
        QTest::newRow("dot in a folder only") << "/data/sub.d/notes"
                                              << "notes"
                                              << "";
        // A name that starts with its only dot has an empty base.
        QTest::newRow("leading dot") << "/data/.zelv"
                                     << ""
                                     << "zelv";
        QTest::newRow("relative") << "week.2.zelv"
                                  << "week.2"
                                  << "zelv";
    }

    void baseAndExtensionNameSplitAtTheLastDotOfTheLastComponent()
    {
        QFETCH(QString, path);
        QFETCH(QString, baseName);
        QFETCH(QString, extensionName);
        QCOMPARE(FileSystem::GetBaseName(path), baseName);
        QCOMPARE(FileSystem::GetExtensionName(path), extensionName);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousCurrent;
};

QTEST_GUILESS_MAIN(FileSystemTest)
#include "tst_filesystem.moc"
