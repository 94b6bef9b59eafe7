#include "document/Document.h"
#include "document/StatisticsFile.h"

#include "DocumentChanges.h"
#include "FileSizeLimit.h"
#include "ScriptedAnswers.h"
#include "StandInMainWindow.h"
#include "TestFiles.h"
#include "filename/Globals.h"
#include "platform/Error.h"
#include "platform/OpenWindows.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a named document was opened from: two records, one hit.
const QByteArray OldBytes("9,9\r\n8,7\r\n");

// Expected name of the untitled document with the given number, with no space before the number,
// e.g. 3 gives "My Statistics3".
QString untitled(quint64 number)
{
    return QStringLiteral("My Statistics") + QString::number(number);
}

// Expected window caption, e.g. "old.zelv - Zelvano"; tests pass the file name alone, not the full
// path.
QString caption(const QString &title)
{
    return title + QStringLiteral(" - Zelvano");
}

// Expected save-changes question; the name is quoted exactly as passed, so tests pass the
// document's Filename, a full path for an opened file.
QString saveChangesMessage(const QString &name)
{
    return QStringLiteral("You've made changes to \"%1\". Do you want to save them?").arg(name);
}

// What a test can see of a document from outside.
struct Snapshot
{
    QString filename;
    bool modified;
    // Number of entries in guessRecord().Guesses, not the number of bytes on disk.
    qsizetype records;
    QString caption;

    // Lets QCOMPARE compare whole snapshots, so one check covers name, flag, count and caption
    // together.
    bool operator==(const Snapshot &other) const
    {
        return filename == other.filename && modified == other.modified && records == other.records
            && caption == other.caption;
    }
};

// QTest finds this overload by argument-dependent lookup and prints both sides of a failed
// Snapshot QCOMPARE; the string from QTest::toString is allocated with new[] and freed by QTest.
char *toString(const Snapshot &snapshot)
{
    return QTest::toString(
        QStringLiteral("Filename \"%1\", IsModified %2, %3 records, caption \"%4\"")
            .arg(snapshot.filename)
            .arg(snapshot.modified)
            .arg(snapshot.records)
            .arg(snapshot.caption));
}

} // namespace

// Needed so MsgBoxResult can be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(MsgBoxResult)

class DocumentLifecycleTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test row, so each row starts with only old.zelv in a new folder and a new
    // window and answer script.
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
        QVERIFY(TestFiles::write(path("old.zelv"), OldBytes));
        m_window.reset(new StandInMainWindow);
        m_answers.reset(new ScriptedAnswers);
    }

    // Destroys the objects in the reverse order of init; destroying the QTemporaryDir deletes
    // every file the row wrote.
    void cleanup()
    {
        m_answers.reset();
        m_window.reset();
        m_folder.reset();
    }

    void addKeepsTheNamingState_data()
    {
        QTest::addColumn<QString>("state");
        for (const char *state : {"nameless", "untitled", "named"})
            QTest::newRow(state) << state;
    }

    // Adding a record only marks the document modified; its name and the caption stay as they were
    // in every naming state.
    void addKeepsTheNamingState()
    {
        QFETCH(QString, state);
        Document document;
        setUp(document, state, false);
        const Snapshot before = snapshot(document);

        document.Add(1, 1);

        QCOMPARE(document.Filename(), before.filename);
        QCOMPARE(m_window->windowTitle(), before.caption);
        QVERIFY(document.IsModified());
    }

    // The renamed column says whether the document ends up as the next untitled document; a
    // Cancel, or a cancelled save dialog, leaves everything as it was.
    void newDocument_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("answer"); // to the save-changes question
        QTest::addColumn<QString>("chosen"); // in the save dialog; "cancel" for a cancel
        QTest::addColumn<bool>("renamed");

        QTest::newRow("clean, nameless") << "nameless" << false << ""
                                         << "" << true;
        QTest::newRow("clean, untitled") << "untitled" << false << ""
                                         << "" << true;
        QTest::newRow("clean, named") << "named" << false << ""
                                      << "" << true;
        QTest::newRow("modified, No") << "untitled" << true << "No"
                                      << "" << true;
        // A named document is saved to its own file without a dialog, so chosen stays empty.
        QTest::newRow("modified named, Yes saves at once") << "named" << true << "Yes"
                                                           << "" << true;
        QTest::newRow("modified untitled, Yes and a file chosen") << "untitled" << true << "Yes"
                                                                  << "new.zelv" << true;
        QTest::newRow("modified, Cancel") << "untitled" << true << "Cancel"
                                          << "" << false;
        QTest::newRow("modified named, Cancel") << "named" << true << "Cancel"
                                                << "" << false;
        QTest::newRow("modified untitled, Yes, save dialog cancelled")
            << "untitled" << true << "Yes"
            << "cancel" << false;
    }

    void newDocument()
    {
        QFETCH(QString, state);
        QFETCH(bool, modified);
        QFETCH(QString, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, renamed);
        Document document;
        setUp(document, state, modified);
        const Snapshot before = snapshot(document);
        // Read before the call so the expected new number is counter + 1; the counter is global
        // and shared by all tests, so no test assumes its value.
        const quint64 counter = Globals::UnnamedDocumentCount;
        script(answer, chosen);
        QSignalSpy spy(&document, &Document::Change);

        document.OnNewDocument();

        // Renaming emits no Change, and the record count in the expected Snapshot below is
        // before.records: the records stay.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_answers->messageBoxes().size(), modified ? 1 : 0);
        // A dialog is asked only when the row scripts one; "cancel" counts as scripted.
        QCOMPARE(m_answers->fileDialogs().size(), chosen.isEmpty() ? 0 : 1);
        if (!renamed) {
            QCOMPARE(snapshot(document), before);
            QCOMPARE(Globals::UnnamedDocumentCount, counter);
            return;
        }
        const QString name = untitled(counter + 1);
        QCOMPARE(Globals::UnnamedDocumentCount, counter + 1);
        QCOMPARE(snapshot(document), (Snapshot {name, false, before.records, caption(name)}));
        if (answer == "Yes") {
            // A named document appends its added record to old.zelv after OldBytes; an untitled
            // one writes only the added record into the chosen file.
            const QString saved = chosen.isEmpty() ? path("old.zelv") : path(chosen);
            QCOMPARE(
                TestFiles::read(saved), (state == "named" ? OldBytes : QByteArray()) + "2,2\r\n");
        }
    }

    // Each OnNewDocument takes the next number, read back from Globals::UnnamedDocumentCount after
    // the first call.
    void successiveNewDocumentsTakeSuccessiveNumbers()
    {
        Document document;
        document.OnNewDocument();
        const quint64 first = Globals::UnnamedDocumentCount;
        QCOMPARE(m_window->windowTitle(), caption(untitled(first)));

        document.OnNewDocument();

        QCOMPARE(document.Filename(), untitled(first + 1));
        QCOMPARE(m_window->windowTitle(), caption(untitled(first + 1)));
    }

    void openDocument_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("byDialog");

        QTest::newRow("nameless, by path") << "nameless" << false << false;
        QTest::newRow("modified untitled, by path") << "untitled" << true << false;
        QTest::newRow("named, by dialog") << "named" << false << true;
        QTest::newRow("modified untitled, by dialog") << "untitled" << true << true;
    }

    // Opening adds the file's records to those the document already holds, takes the file's name
    // and keeps the modified flag as it was.
    void openDocument()
    {
        QFETCH(QString, state);
        QFETCH(bool, modified);
        QFETCH(bool, byDialog);
        // Three records, two of them hits, since a record whose two numbers are equal counts as a
        // hit, as with OldBytes.
        QVERIFY(TestFiles::write(path("stats.zelv"), "2,2\r\n1,3\r\n3,3\r\n"));
        Document document;
        setUp(document, state, modified);
        const Snapshot before = snapshot(document);
        if (byDialog)
            m_answers->chooseFile(path("stats.zelv"));
        QSignalSpy spy(&document, &Document::Change);

        // An empty path makes the document ask for the file through the open dialog.
        QVERIFY(document.OnOpenDocument(byDialog ? QString() : path("stats.zelv")));

        // Hits held before: one from old.zelv when named, one from the added 2,2 when modified.
        // For a modified named document, 2 hits and 3 records become one Change with 4 hits and 6
        // records.
        const int hitsBefore = (state == "named" ? 1 : 0) + (modified ? 1 : 0);
        QCOMPARE(changes(spy), (QList<Counts> {{hitsBefore + 2, int(before.records) + 3}}));
        QCOMPARE(snapshot(document),
            (Snapshot {path("stats.zelv"), modified, before.records + 3, caption("stats.zelv")}));
        QVERIFY(m_answers->messageBoxes().isEmpty()); // opening never asks to save
        QCOMPARE(m_answers->fileDialogs().size(), byDialog ? 1 : 0);
        if (byDialog) {
            QCOMPARE(m_answers->fileDialogs().constFirst().title, QStringLiteral("Open File"));
            QCOMPARE(m_answers->fileDialogs().constFirst().flags, 0x1000);
        }
    }

    // Three ways an open yields nothing: the dialog cancelled, a path that does not exist, and a
    // path that names a folder.
    void openingNothingChangesNothing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("given"); // empty: the open dialog, cancelled

        for (const char *state : {"nameless", "untitled", "named"}) {
            QTest::addRow("%s, dialog cancelled", state) << state << "";
            QTest::addRow("%s, missing file", state) << state << "missing.zelv";
            QTest::addRow("%s, folder", state) << state << "sub";
        }
    }

    void openingNothingChangesNothing()
    {
        QFETCH(QString, state);
        QFETCH(QString, given);
        // Made in every row, since init gives each row a fresh folder.
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        Document document;
        // Modified, so the check also proves that a failed open neither clears the flag nor asks
        // to save.
        setUp(document, state, true);
        const Snapshot before = snapshot(document);
        // Scripted for every row; the dialog count below proves that the dialog is used only when
        // no path is given.
        m_answers->cancelFileDialog();
        QSignalSpy spy(&document, &Document::Change);

        // Failure shows as a false return, not as a thrown Error.
        QVERIFY(!document.OnOpenDocument(given.isEmpty() ? QString() : path(given)));

        QCOMPARE(snapshot(document), before);
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_answers->messageBoxes().isEmpty());
        QCOMPARE(m_answers->fileDialogs().size(), given.isEmpty() ? 1 : 0);
    }

    void savingANamedDocumentWritesAtOnce()
    {
        Document document;
        setUp(document, "named", true);
        // A marker title: the Snapshot check proves that a plain save of a named document leaves
        // the caption untouched.
        m_window->setWindowTitle("left alone");
        QSignalSpy spy(&document, &Document::Change);

        document.OnSaveDocument();

        QCOMPARE(TestFiles::read(path("old.zelv")), OldBytes + "2,2\r\n");
        // Three records: the two read from old.zelv plus the added one.
        QCOMPARE(snapshot(document), (Snapshot {path("old.zelv"), false, 3, "left alone"}));
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_answers->fileDialogs().isEmpty());
        QVERIFY(m_answers->messageBoxes().isEmpty());
    }

    // Two windows on one file: the second save must not silently drop what
    // the first one saved. Where the file still begins with what this
    // document read, its new guesses can be added to the file as it stands.
    void fileChangedByAnotherProgramIsNotOverwrittenUnasked_data()
    {
        QTest::addColumn<QString>("lastTouch"); // this document's: "open" or "save"
        QTest::addColumn<QString>("change");
        QTest::addColumn<MsgBoxResult>("answer");
        QTest::addColumn<QString>("outcome"); // "added", "overwritten" or "kept"

        // Where adding is possible the box offers Yes to add, No to overwrite and Cancel to keep
        // the file; otherwise it offers only Yes to overwrite and No to keep.
        for (const char *lastTouch : {"open", "save"}) {
            QTest::addRow("after %s, replaced, added to", lastTouch)
                << lastTouch << "replaced" << MsgBoxResult::Yes << "added";
            QTest::addRow("after %s, replaced, overwritten", lastTouch)
                << lastTouch << "replaced" << MsgBoxResult::No << "overwritten";
            QTest::addRow("after %s, replaced, kept", lastTouch)
                << lastTouch << "replaced" << MsgBoxResult::Cancel << "kept";
            QTest::addRow("after %s, grown in place, added to", lastTouch)
                << lastTouch << "grown" << MsgBoxResult::Yes << "added";
            QTest::addRow("after %s, grown in place, box closed", lastTouch)
                << lastTouch << "grown" << MsgBoxResult::Cancel << "kept";
            // Nothing to add to: the records this document read are gone.
            QTest::addRow("after %s, rewritten, kept", lastTouch)
                << lastTouch << "rewritten" << MsgBoxResult::No << "kept";
            QTest::addRow("after %s, rewritten, overwritten", lastTouch)
                << lastTouch << "rewritten" << MsgBoxResult::Yes << "overwritten";
            // With the size unchanged, the file differs only in its bytes and in the later
            // modification time the test sets.
            QTest::addRow("after %s, same size written in place, kept", lastTouch)
                << lastTouch << "same size" << MsgBoxResult::No << "kept";
        }
    }

    void fileChangedByAnotherProgramIsNotOverwrittenUnasked()
    {
        QFETCH(QString, lastTouch);
        QFETCH(QString, change);
        QFETCH(MsgBoxResult, answer);
        QFETCH(QString, outcome);
        const QString file = path("old.zelv");
        Document document;
        setUp(document, "named", true);
        // After a save, the file holds OldBytes plus 2,2; adding 1,2 makes the document modified
        // again.
        if (lastTouch == "save") {
            document.OnSaveDocument();
            document.Add(1, 2);
        }
        // ours is what this document would write now and read is what it last read or saved; ours
        // starts with read, so oursNew is the records added since. After open, read is OldBytes
        // (10 bytes) and oursNew is "2,2\r\n"; after save, read is 15 bytes and oursNew is
        // "1,2\r\n".
        const QByteArray ours = StatisticsFile::format(document.guessRecord());
        const QByteArray read = TestFiles::read(file);
        const QByteArray oursNew = ours.sliced(read.size());
        // Kept to prove that the conflicting save leaves the caption as it was.
        const QString caption = m_window->windowTitle();
        QByteArray theirs;
        if (change == "replaced" || change == "rewritten") {
            // A second Document on the same file plays the other window; its save rewrites the
            // file through the normal path.
            Document other;
            QVERIFY(other.OnOpenDocument(file));
            // Clearing first removes the records this document read, so nothing is left to add to.
            if (change == "rewritten")
                other.Clear(0);
            other.Add(3, 3);
            other.OnSaveDocument();
            theirs = TestFiles::read(file);
        } else {
            // Opened without truncation, so the bytes are written over the file in place; "grown"
            // appends 4,4, and "same size" replaces every byte with '7'.
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadWrite));
            theirs = change == "grown" ? written.readAll() + "4,4\r\n"
                                       : QByteArray(written.size(), '7');
            QVERIFY(written.seek(0));
            QCOMPARE(written.write(theirs), theirs.size());
            written.close();
            // A later time, as the other program's write would have.
            const struct timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
            // The first timespec keeps the access time through UTIME_OMIT; the second sets the
            // modification time five seconds ahead, so it differs from anything the document saw,
            // even within the same second.
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0), 0);
        }
        // Only these changes leave the file beginning with what this document last read or saved.
        const bool canAdd = change == "replaced" || change == "grown";
        m_answers->answerMessageBox(answer);
        QSignalSpy changes(&document, &Document::Change);

        document.OnSaveDocument();

        // Exactly one question, naming the file, titled with the program's name.
        QCOMPARE(m_answers->messageBoxes().size(), 1);
        const MessageBoxRequest &asked = m_answers->messageBoxes().constFirst();
        QCOMPARE(asked.title, QStringLiteral("Zelvano"));
        QVERIFY2(asked.text.contains(file), qPrintable(asked.text));
        QCOMPARE(asked.buttons, canAdd ? MsgBoxButtons::YesNoCancel : MsgBoxButtons::YesNo);
        if (!canAdd)
            QVERIFY2(asked.text.contains("cannot be added"), qPrintable(asked.text));
        // Added means their file followed by only our new records, overwritten means our full
        // bytes, and kept means their file as they left it.
        const QByteArray expected = outcome == "added" ? theirs + oursNew
            : outcome == "overwritten"                 ? ours
                                                       : theirs;
        QCOMPARE(TestFiles::read(file), expected);
        // The document holds what it saved, or, kept apart, all it held.
        QCOMPARE(
            StatisticsFile::format(document.guessRecord()), outcome == "kept" ? ours : expected);
        // Only a kept file leaves the document modified, since its records are still unsaved.
        QCOMPARE(snapshot(document).modified, outcome == "kept");
        QCOMPARE(snapshot(document).caption, caption);
        // Adding takes their records into the document, which emits one Change; overwriting and
        // keeping emit none.
        QCOMPARE(changes.size(), outcome == "added" ? 1 : 0);

        // Asked again at the next save while the file is still theirs; once
        // saved, the file is this document's again and is saved unasked.
        document.Add(1, 1);
        document.OnSaveDocument();
        QCOMPARE(m_answers->messageBoxes().size(), outcome == "kept" ? 2 : 1);
    }

    // A save that failed leaves the file as this document's doing: the next
    // save goes ahead without blaming another program.
    void saveAfterAFailedSaveIsNotTakenForAnotherProgram_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("replacing the file") << false;
        QTest::newRow("writing in place") << true;
    }

    // Makes one system call of the save fail, then saves again to show that the failed attempt is
    // not taken for another program's change.
    void saveAfterAFailedSaveIsNotTakenForAnotherProgram()
    {
        QFETCH(bool, inPlace);
        QStandardPaths::setTestModeEnabled(true);
        const QString file = path("old.zelv");
        // The inPlace rows give old.zelv a second hard link, link.zelv, before the save.
        if (inPlace)
            QCOMPARE(::link(QFile::encodeName(file).constData(),
                         QFile::encodeName(path("link.zelv")).constData()),
                0);
        Document document;
        setUp(document, "named", true);
        // The first member is left empty; the second call fails with EIO every time it is made.
        StatisticsFile::setSystemCalls({{}, [](int) {
                                            errno = EIO;
                                            return -1;
                                        }});
        QString message;
        // The failing save throws an Error whose message must carry the system's text for EIO.
        try {
            document.OnSaveDocument();
        } catch (const Error &error) {
            message = error.message();
        }
        // Restored before any check, because a failing QVERIFY returns at once and would leave the
        // failing call in place for later tests.
        StatisticsFile::setSystemCalls({});
        QVERIFY2(message.contains(qt_error_string(EIO)), qPrintable(message));
        // The failed save left the file's bytes as they were.
        QCOMPARE(TestFiles::read(file), OldBytes);

        // The retry asks nothing, writes the document's full bytes and clears the modified flag.
        document.OnSaveDocument();
        QVERIFY(m_answers->messageBoxes().isEmpty());
        QCOMPARE(TestFiles::read(file), StatisticsFile::format(document.guessRecord()));
        QVERIFY(!document.IsModified());
    }

    // Reading a file and saving it elsewhere must reproduce its bytes exactly.
    void savedExampleReadsAndSavesToTheSameBytes()
    {
        const QByteArray example = QByteArray::fromHex("322C320D0A"
                                                       "312C330D0A"
                                                       "332C330D0A");
        QVERIFY(TestFiles::write(path("example.zelv"), example));
        // Prefilled with other content, so the comparison proves that the save replaces the file
        // rather than adding to it or leaving a tail.
        QVERIFY(TestFiles::write(path("copy.zelv"), TestFiles::misses(20)));
        Document document;
        QSignalSpy spy(&document, &Document::Change);
        QVERIFY(document.OnOpenDocument(path("example.zelv")));
        // One Change with 2 hits and 3 records.
        QCOMPARE(changes(spy), (QList<Counts> {{2, 3}}));
        m_answers->chooseFile(path("copy.zelv"));

        document.OnSaveAsDocument();

        QCOMPARE(TestFiles::read(path("copy.zelv")), example);
    }

    // Save reaches the dialog here only because a nameless or untitled document has no file yet; a
    // named Save writes at once, as tested above.
    void savingThroughTheSaveDialog_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("chosen"); // "cancel" for a cancel
        QTest::addColumn<QString>("named"); // the file it is then named after

        for (const char *operation : {"Save", "Save As"}) {
            for (const char *state : {"nameless", "untitled"}) {
                QTest::addRow("%s, %s, file chosen", operation, state)
                    << operation << state << "new.zelv"
                    << "new.zelv";
                QTest::addRow("%s, %s, cancelled", operation, state)
                    << operation << state << "cancel"
                    << "";
            }
        }
        QTest::newRow("Save As, named, file chosen") << "Save As"
                                                     << "named"
                                                     << "new.zelv"
                                                     << "new.zelv";
        QTest::newRow("Save As, named, cancelled") << "Save As"
                                                   << "named"
                                                   << "cancel"
                                                   << "";
        QTest::newRow("Save As over the same file") << "Save As"
                                                    << "named"
                                                    << "old.zelv"
                                                    << "old.zelv";
        // A name typed without an extension is saved with .zelv added.
        QTest::newRow("name typed without extension") << "Save"
                                                      << "untitled"
                                                      << "week"
                                                      << "week.zelv";
    }

    void savingThroughTheSaveDialog()
    {
        QFETCH(QString, operation);
        QFETCH(QString, state);
        QFETCH(QString, chosen);
        QFETCH(QString, named);
        Document document;
        setUp(document, state, true);
        const Snapshot before = snapshot(document);
        // Listed before the call so the cancel rows can prove that no file was created.
        const QStringList filesBefore = TestFiles::entries(m_folder->path());
        script("", chosen);
        QSignalSpy spy(&document, &Document::Change);

        if (operation == "Save")
            document.OnSaveDocument();
        else
            document.OnSaveAsDocument();

        QCOMPARE(spy.count(), 0);
        QVERIFY(m_answers->messageBoxes().isEmpty());
        QCOMPARE(m_answers->fileDialogs().size(), 1);
        QCOMPARE(m_answers->fileDialogs().constFirst().title, QStringLiteral("Save File As"));
        QCOMPARE(m_answers->fileDialogs().constFirst().flags, 6);
        // An empty named column marks a cancelled dialog: nothing may change, on disk or in the
        // document.
        if (named.isEmpty()) {
            QCOMPARE(snapshot(document), before);
            QCOMPARE(TestFiles::entries(m_folder->path()), filesBefore);
            QCOMPARE(TestFiles::read(path("old.zelv")), OldBytes);
            return;
        }
        QCOMPARE(
            snapshot(document), (Snapshot {path(named), false, before.records, caption(named)}));
        // A named document writes its old records plus the added one; the others write only the
        // added record.
        const QByteArray written = (state == "named" ? OldBytes : QByteArray()) + "2,2\r\n";
        QCOMPARE(TestFiles::read(path(named)), written);
        // Saving under another name leaves the old file untouched.
        if (named != "old.zelv")
            QCOMPARE(TestFiles::read(path("old.zelv")), OldBytes);
    }

    // result is what OkToClose returns; it is false only on Cancel or a cancelled save dialog.
    void okToClose_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("chosen"); // in the save dialog; "cancel" for a cancel
        QTest::addColumn<bool>("result");

        QTest::newRow("clean") << "named" << false << ""
                               << "" << true;
        QTest::newRow("clean untitled") << "untitled" << false << ""
                                        << "" << true;
        QTest::newRow("named, Yes") << "named" << true << "Yes"
                                    << "" << true;
        QTest::newRow("named, No") << "named" << true << "No"
                                   << "" << true;
        QTest::newRow("named, Cancel") << "named" << true << "Cancel"
                                       << "" << false;
        QTest::newRow("untitled, Yes, file chosen") << "untitled" << true << "Yes"
                                                    << "new.zelv" << true;
        QTest::newRow("untitled, Yes, save dialog cancelled") << "untitled" << true << "Yes"
                                                              << "cancel" << false;
        QTest::newRow("untitled, No") << "untitled" << true << "No"
                                      << "" << true;
        QTest::newRow("untitled, Cancel") << "untitled" << true << "Cancel"
                                          << "" << false;
        QTest::newRow("nameless, No") << "nameless" << true << "No"
                                      << "" << true;
    }

    void okToClose()
    {
        QFETCH(QString, state);
        QFETCH(bool, modified);
        QFETCH(QString, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, result);
        Document document;
        setUp(document, state, modified);
        const Snapshot before = snapshot(document);
        const QStringList filesBefore = TestFiles::entries(m_folder->path());
        script(answer, chosen);
        QSignalSpy spy(&document, &Document::Change);

        QCOMPARE(document.OkToClose(), result);

        QCOMPARE(spy.count(), 0);
        // Whenever closing is allowed, even after No, the document ends up not modified; when it
        // is refused, it stays modified.
        QCOMPARE(document.IsModified(), !result);
        QCOMPARE(m_answers->fileDialogs().size(), chosen.isEmpty() ? 0 : 1);
        if (!modified) {
            QVERIFY(m_answers->messageBoxes().isEmpty());
        } else {
            QCOMPARE(m_answers->messageBoxes().size(), 1);
            const MessageBoxRequest &box = m_answers->messageBoxes().constFirst();
            // The question names the document as it was before the call, the full path for an
            // opened file.
            QCOMPARE(box.text, saveChangesMessage(before.filename));
            QCOMPARE(box.title, QStringLiteral("Zelvano"));
            QCOMPARE(box.buttons, MsgBoxButtons::YesNoCancel);
            QCOMPARE(box.icon, MsgBoxIcon::Question);
        }
        // A save happened only on Yes followed by success: a named document appends to old.zelv,
        // and an untitled one writes the added record to the chosen file.
        const bool saved = answer == "Yes" && result;
        if (saved && state == "named")
            QCOMPARE(TestFiles::read(path("old.zelv")), OldBytes + "2,2\r\n");
        else if (saved)
            QCOMPARE(TestFiles::read(path(chosen)), QByteArray("2,2\r\n"));
        else
            QCOMPARE(TestFiles::entries(m_folder->path()), filesBefore);
        if (!saved)
            QCOMPARE(TestFiles::read(path("old.zelv")), OldBytes);
        // No row drops or adds records.
        QCOMPARE(document.guessRecord().Guesses.size(), before.records);
    }

    // A line end or another control character in a name can neither break
    // the message nor the caption, nor hide in them: both show it escaped.
    void saveChangesMessageShowsTheFullPathAndTheCaptionTheTitle_data()
    {
        QTest::addColumn<QString>("name"); // in the test's folder
        QTest::addColumn<QString>("shown");

        QTest::newRow("in a folder, dots in the name") << "week.d/stats.2.zelv"
                                                       << "week.d/stats.2.zelv";
        // A line feed shows as \n and the escape character as \x1b, so neither can break or hide
        // in the text.
        QTest::newRow("control characters") << "a\nb\x1b[2Jc.zelv"
                                            << "a\\nb\\x1b[2Jc.zelv";
    }

    void saveChangesMessageShowsTheFullPathAndTheCaptionTheTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // Made in every row; only the first row's name uses it.
        QVERIFY(QDir(m_folder->path()).mkdir("week.d"));
        const QString file = m_folder->filePath(name);
        QVERIFY(TestFiles::write(file, OldBytes));
        Document document;
        QVERIFY(document.OnOpenDocument(file));
        // Makes the document modified so that OkToClose asks the question, which Cancel then
        // refuses.
        document.Add(1, 1);
        m_answers->answerMessageBox(MsgBoxResult::Cancel);

        QVERIFY(!document.OkToClose());

        // The question shows the full path, escaped.
        QCOMPARE(m_answers->messageBoxes().constFirst().text,
            saveChangesMessage(m_folder->filePath(shown)));
        // The caption shows the last component of the escaped name, with the program's suffix.
        QCOMPARE(m_window->windowTitle(), QFileInfo(shown).fileName() + " - Zelvano");
        QCOMPARE(document.Filename(), file); // the name itself stays as it is
    }

    // m_window, created in init, gets the caption; a widget added to OpenWindows afterwards keeps
    // its own title.
    void captionGoesOnTheFirstOpenWindowOnly()
    {
        QWidget later;
        later.setWindowTitle("later");
        OpenWindows::add(&later);
        Document document;

        document.OnNewDocument();

        QCOMPARE(m_window->windowTitle(), caption(document.Filename()));
        QCOMPARE(later.windowTitle(), QStringLiteral("later"));
    }

    // target is the file the operation writes; diskFull rows cap the file size, and the others
    // write into a folder that does not exist.
    void failedSaveKeepsTheDocumentAndTheOldFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("target"); // the file that cannot be written
        QTest::addColumn<bool>("diskFull"); // else its folder does not exist

        QTest::newRow("Save, disk full") << "Save"
                                         << "named"
                                         << "old.zelv" << true;
        QTest::newRow("Save, folder gone") << "Save"
                                           << "named in sub"
                                           << "sub/old.zelv" << false;
        QTest::newRow("Save untitled, disk full") << "Save"
                                                  << "untitled"
                                                  << "new.zelv" << true;
        QTest::newRow("Save As untitled, no such folder") << "Save As"
                                                          << "untitled"
                                                          << "none/new.zelv" << false;
        QTest::newRow("Save As named, disk full") << "Save As"
                                                  << "named"
                                                  << "new.zelv" << true;
        QTest::newRow("Save As named over itself, disk full") << "Save As"
                                                              << "named"
                                                              << "old.zelv" << true;
        QTest::newRow("Save As named, no such folder") << "Save As"
                                                       << "named"
                                                       << "none/new.zelv" << false;
        QTest::newRow("Yes to closing, disk full") << "OkToClose"
                                                   << "named"
                                                   << "old.zelv" << true;
        QTest::newRow("Yes to closing untitled, no such folder") << "OkToClose"
                                                                 << "untitled"
                                                                 << "none/new.zelv" << false;
        QTest::newRow("Yes before a new document, disk full") << "New"
                                                              << "named"
                                                              << "old.zelv" << true;
    }

    void failedSaveKeepsTheDocumentAndTheOldFile()
    {
        QFETCH(QString, operation);
        QFETCH(QString, state);
        QFETCH(QString, target);
        QFETCH(bool, diskFull);
        Document document;
        // In both branches, 100 records of 2,2 are added, so the bytes to write far exceed the
        // cap: a named document has 102 records, at least 510 bytes, against a cap of 14.
        if (state == "named in sub") {
            QVERIFY(QDir(m_folder->path()).mkdir("sub"));
            QVERIFY(TestFiles::write(path(target), OldBytes));
            QVERIFY(document.OnOpenDocument(path(target)));
            for (int i = 0; i < 100; ++i)
                document.Add(2, 2);
            // Removed after opening, so the document's own file is now in a missing folder.
            QVERIFY(QDir(m_folder->filePath("sub")).removeRecursively());
        } else {
            setUp(document, state, true);
            for (int i = 0; i < 99; ++i)
                document.Add(2, 2);
        }
        const Snapshot before = snapshot(document);
        const QStringList filesBefore = TestFiles::entries(m_folder->path());
        // Read so the check proves that a failed save before a new document does not take a
        // number.
        const quint64 counter = Globals::UnnamedDocumentCount;
        // Yes to any save-changes question and the target to any save dialog, whichever the
        // operation asks.
        m_answers->answerMessageBox(MsgBoxResult::Yes);
        m_answers->chooseFile(path(target));
        QSignalSpy spy(&document, &Document::Change);

        QString message;
        try {
            // The cap is old.zelv's 10 bytes plus 4; the limit lives only inside the try block, so
            // the checks afterwards read files without it.
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(OldBytes.size() + 4);
            if (operation == "Save")
                document.OnSaveDocument();
            else if (operation == "Save As")
                document.OnSaveAsDocument();
            else if (operation == "New")
                document.OnNewDocument();
            else
                document.OkToClose();
            // Reached only when no operation threw.
            QFAIL("the save did not fail");
        } catch (const Error &error) {
            message = error.message();
        }

        // The error names the file that could not be written.
        QVERIFY2(message.contains(path(target)), qPrintable(message));
        QCOMPARE(snapshot(document), before);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Globals::UnnamedDocumentCount, counter);
        // No new, partial or leftover file remains in the folder.
        QCOMPARE(TestFiles::entries(m_folder->path()), filesBefore);
        // old.zelv still holds what init wrote, even when it was the target.
        QCOMPARE(TestFiles::read(path("old.zelv")), OldBytes);
    }

    void failedReadKeepsTheDocument_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("byDialog");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        // The third line holds one number where a record needs two.
        const QByteArray brokenLine3("1,1\r\n2,2\r\n3\r\n");
        QTest::newRow("untitled, by path") << "untitled" << false << brokenLine3 << "Line 3:";
        QTest::newRow("named, by path") << "named" << false << brokenLine3 << "Line 3:";
        QTest::newRow("named, by dialog") << "named" << true << brokenLine3 << "Line 3:";
        QTest::newRow("nameless, by dialog")
            << "nameless" << true << QByteArray("1,70000\r\n") << "Line 1:";
        // One record too many is refused with a message containing "more than".
        QTest::newRow("too many records")
            << "untitled" << false << TestFiles::misses(32767) << "more than";
    }

    void failedReadKeepsTheDocument()
    {
        QFETCH(QString, state);
        QFETCH(bool, byDialog);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(TestFiles::write(path("broken.zelv"), bytes));
        Document document;
        // Modified, so the check proves that a failed read keeps both the records and the flag.
        setUp(document, state, true);
        const Snapshot before = snapshot(document);
        m_answers->chooseFile(path("broken.zelv"));
        QSignalSpy spy(&document, &Document::Change);

        QString message;
        try {
            // A broken file throws an Error rather than returning false.
            document.OnOpenDocument(byDialog ? QString() : path("broken.zelv"));
            QFAIL("a broken file was read");
        } catch (const Error &error) {
            message = error.message();
        }

        // The message names the file and the reason, with the line number where one applies.
        QVERIFY2(
            message.contains(path("broken.zelv")) && message.contains(reason), qPrintable(message));
        QCOMPARE(snapshot(document), before);
        QCOMPARE(spy.count(), 0);
    }

private:
    // Absolute path of a name inside this row's temporary folder.
    QString path(const QString &name) const { return m_folder->filePath(name); }

    Snapshot snapshot(const Document &document) const
    {
        return {document.Filename(), document.IsModified(), document.guessRecord().Guesses.size(),
            m_window->windowTitle()};
    }

    // "nameless" as created, "untitled" after OnNewDocument, "named" opened
    // from old.zelv; a modified document has one more record, 2 on 2.
    void setUp(Document &document, const QString &state, bool modified)
    {
        // A nameless document is left as constructed.
        if (state == "untitled")
            document.OnNewDocument();
        else if (state == "named")
            QVERIFY(document.OnOpenDocument(path("old.zelv")));
        if (modified)
            document.Add(2, 2);
    }

    // Answers the save-changes question, if any, and the save dialog, if
    // any ("cancel" cancels it).
    void script(const QString &answer, const QString &chosen)
    {
        // Nothing is queued for an empty answer, so a row that expects no question scripts none.
        if (answer == "Yes")
            m_answers->answerMessageBox(MsgBoxResult::Yes);
        else if (answer == "No")
            m_answers->answerMessageBox(MsgBoxResult::No);
        else if (answer == "Cancel")
            m_answers->answerMessageBox(MsgBoxResult::Cancel);
        if (chosen == "cancel")
            m_answers->cancelFileDialog();
        else if (!chosen.isEmpty())
            m_answers->chooseFile(path(chosen));
    }

    // Recreated by init for every row and removed, with its files, by cleanup.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<StandInMainWindow> m_window;
    // Holds the queued answers and records every message box and file dialog request, read back
    // through messageBoxes() and fileDialogs().
    std::unique_ptr<ScriptedAnswers> m_answers;
};

// Generates main, which runs every private slot as a test, with init and cleanup around each row.
QTEST_MAIN(DocumentLifecycleTest)
#include "tst_documentlifecycle.moc"
