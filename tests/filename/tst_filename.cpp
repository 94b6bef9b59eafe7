#include "filename/Filename.h"

#include "ScriptedAnswers.h"
#include "StandInMainWindow.h"
#include "TestFiles.h"
#include "filename/Globals.h"
#include "filename/StatisticsFileDialog.h"
#include "platform/CommonDialog.h"
#include "platform/Error.h"
#include "platform/OpenWindows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// A snapshot of a Filename's Value, Title and IsNamed, compared as one value so that a single
// QCOMPARE covers all three.
struct Name
{
    QString value;
    QString title;
    bool isNamed;

    explicit Name(const Filename &filename)
        : value(filename.Value())
        , title(filename.Title())
        , isNamed(filename.IsNamed())
    {
    }
    bool operator==(const Name &other) const
    {
        return value == other.value && title == other.title && isNamed == other.isNamed;
    }
};

// QCOMPARE finds this overload by argument-dependent lookup, because Name lives in the same
// namespace; a failure then prints all three fields, and QTest frees the returned buffer.
char *toString(const Name &name)
{
    return QTest::toString(QStringLiteral("Value \"%1\", Title \"%2\", IsNamed %3")
                               .arg(name.value, name.title)
                               .arg(name.isNamed));
}

// For example, untitled(3) gives "My Statistics3", the name expected when the shared counter
// reaches 3 for the "My Statistics" type.
QString untitled(quint64 number)
{
    return QStringLiteral("My Statistics") + QString::number(number);
}

} // namespace

class FilenameTest : public QObject
{
    Q_OBJECT

private slots:
    // The folder comes first because path() and the stats.zelv write depend on it; the current
    // directory is saved because namingAfterAnExistingFile moves into the folder.
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
        QVERIFY(TestFiles::write(path("stats.zelv"), "1,1\r\n"));
        m_previousCurrent = QDir::currentPath();
        m_window.reset(new StandInMainWindow);
        m_answers.reset(new ScriptedAnswers);
    }

    // The current directory is restored before the folder is deleted, so the process is never left
    // inside a removed directory.
    void cleanup()
    {
        m_answers.reset();
        m_window.reset();
        QDir::setCurrent(m_previousCurrent);
        m_folder.reset();
    }

    void newFilenameHasNoName()
    {
        const Filename filename;
        QCOMPARE(filename.Value(), QString());
        QCOMPARE(filename.Title(), QString());
        QVERIFY(!filename.IsNamed());
    }

    // The counter is global and is never reset between tests, so every expectation is relative to
    // its starting value. Each SetUnnamedDocumentType call takes the next number, whichever
    // Filename and type asks: renaming first to "Other" takes before + 3.
    void untitledNamesComeFromOneCounterForAllDocuments()
    {
        const quint64 before = Globals::UnnamedDocumentCount;
        Filename first;
        Filename second;

        first.SetUnnamedDocumentType("My Statistics");
        QCOMPARE(first.Value(), untitled(before + 1));
        QCOMPARE(first.Title(), untitled(before + 1));
        QVERIFY(!first.IsNamed());

        second.SetUnnamedDocumentType("My Statistics");
        QCOMPARE(second.Value(), untitled(before + 2));
        first.SetUnnamedDocumentType("Other");
        QCOMPARE(first.Value(), QStringLiteral("Other%1").arg(before + 3));
        QCOMPARE(first.Title(), first.Value());
        QCOMPARE(Globals::UnnamedDocumentCount, before + 3);
    }

    // Taking an untitled name drops the file path and clears IsNamed.
    void untitledNameReplacesAFileName()
    {
        Filename filename;
        QVERIFY(filename.OpenFile(path("stats.zelv")));
        const quint64 before = Globals::UnnamedDocumentCount;

        filename.SetUnnamedDocumentType("My Statistics");

        QCOMPARE(filename.Value(), untitled(before + 1));
        QCOMPARE(filename.Title(), untitled(before + 1));
        QVERIFY(!filename.IsNamed());
    }

    // From 255 the next names are 256 and 257, so the count does not wrap at a byte.
    void counterKeepsCountingPast255()
    {
        Globals::UnnamedDocumentCount = 255;
        Filename filename;

        filename.SetUnnamedDocumentType("My Statistics");
        QCOMPARE(filename.Value(), QStringLiteral("My Statistics256"));
        filename.SetUnnamedDocumentType("My Statistics");
        QCOMPARE(filename.Value(), QStringLiteral("My Statistics257"));
        QCOMPARE(Globals::UnnamedDocumentCount, quint64(257));
    }

    void chosenFileNamesTheDocument_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<CommonDialog::Mode>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("flags");

        // Each dialog is expected with its own title and the flag value given here.
        QTest::newRow("save") << "save" << CommonDialog::Mode::Save << "Save File As" << 6;
        QTest::newRow("open") << "open" << CommonDialog::Mode::Open << "Open File" << 0x1000;
    }

    // The chosen path becomes Value and its last component becomes Title. Exactly one request is
    // recorded, and it carries the filter and the default extension. The main window's dialog
    // keeps the chosen name, which dialogOffersTheNameItLastReturnedToAnyDocument relies on.
    void chosenFileNamesTheDocument()
    {
        QFETCH(QString, dialog);
        QFETCH(CommonDialog::Mode, mode);
        QFETCH(QString, title);
        QFETCH(int, flags);
        Filename filename;
        filename.SetUnnamedDocumentType("My Statistics");
        m_answers->chooseFile(path("stats.zelv"));

        QVERIFY(run(filename, dialog));

        QCOMPARE(filename.Value(), path("stats.zelv"));
        QCOMPARE(filename.Title(), QStringLiteral("stats.zelv"));
        QVERIFY(filename.IsNamed());
        QCOMPARE(m_answers->fileDialogs().size(), 1);
        const FileDialogRequest &request = m_answers->fileDialogs().constFirst();
        QCOMPARE(request.mode, mode);
        QCOMPARE(request.title, title);
        QCOMPARE(request.flags, flags);
        QCOMPARE(request.filter, QStringLiteral("Zelvano files|*.zelv|All files|*.*"));
        QCOMPARE(request.defaultExt, QStringLiteral("zelv"));
        QCOMPARE(m_window->fileDialog().fileName(), path("stats.zelv"));
    }

    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("dialog");

        for (const char *state : {"empty", "untitled", "named"}) {
            for (const char *dialog : {"save", "open"})
                QTest::addRow("%s, %s dialog", state, dialog) << state << dialog;
        }
    }

    // Every state is combined with both dialogs: a cancel makes the call return false and leaves
    // the Name snapshot equal.
    void cancelledDialogChangesNothing()
    {
        QFETCH(QString, state);
        QFETCH(QString, dialog);
        Filename filename;
        QVERIFY(bringToState(filename, state));
        const Name before(filename);
        m_answers->cancelFileDialog();

        QVERIFY(!run(filename, dialog));

        QCOMPARE(Name(filename), before);
        QCOMPARE(m_answers->fileDialogs().size(), 1);
    }

    void saveDialogAddsTheDefaultExtension()
    {
        Filename filename;
        m_answers->chooseFile(path("week"));

        // The user typed only "week", and the default extension turns it into week.zelv.
        QVERIFY(filename.SaveFile());

        QCOMPARE(filename.Value(), path("week.zelv"));
        QCOMPARE(filename.Title(), QStringLiteral("week.zelv"));
        QVERIFY(!QFile::exists(path("week.zelv"))); // naming writes nothing
    }

    // Three documents share one dialog: the first request offers no name. After the dialog
    // returned stats.zelv, both later requests offer it, including the one after a cancel.
    void dialogOffersTheNameItLastReturnedToAnyDocument()
    {
        Filename opened;
        Filename saved;
        Filename later;
        m_answers->chooseFile(path("stats.zelv"));
        m_answers->cancelFileDialog();
        m_answers->cancelFileDialog();

        QVERIFY(opened.OpenFile(QString()));
        QVERIFY(!saved.SaveFile());
        QVERIFY(!later.OpenFile(QString()));

        const QVector<FileDialogRequest> &asked = m_answers->fileDialogs();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(0).fileName, QString());
        QCOMPARE(asked.at(1).fileName, path("stats.zelv"));
        QCOMPARE(asked.at(2).fileName, path("stats.zelv"));
    }

    // Value is an absolute path, built through path(). A file with no extension gets a trailing
    // dot in its Title, so "notes" shows as "notes.".
    void namingAfterAnExistingFile_data()
    {
        QTest::addColumn<QString>("file"); // created in the folder
        QTest::addColumn<QString>("given"); // %1 is the folder
        QTest::addColumn<QString>("value"); // relative to the folder
        QTest::addColumn<QString>("title");

        QTest::newRow("absolute") << "stats.zelv"
                                  << "%1/stats.zelv"
                                  << "stats.zelv"
                                  << "stats.zelv";
        QTest::newRow("two dots") << "week.2.zelv"
                                  << "%1/week.2.zelv"
                                  << "week.2.zelv"
                                  << "week.2.zelv";
        QTest::newRow("no extension keeps a final dot") << "notes"
                                                        << "%1/notes"
                                                        << "notes"
                                                        << "notes.";
        QTest::newRow("relative to the current folder") << "stats.zelv"
                                                        << "stats.zelv"
                                                        << "stats.zelv"
                                                        << "stats.zelv";
        QTest::newRow("relative with dot-dot") << "stats.zelv"
                                               << "sub/../stats.zelv"
                                               << "stats.zelv"
                                               << "stats.zelv";
        QTest::newRow("any extension") << "scores.txt"
                                       << "scores.txt"
                                       << "scores.txt"
                                       << "scores.txt";
    }

    void namingAfterAnExistingFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, given);
        QFETCH(QString, value);
        QFETCH(QString, title);
        QVERIFY(TestFiles::write(path(file), ""));
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        // Moving into the folder lets the relative rows resolve there; the "sub" folder made above
        // exists for the dot-dot row.
        QVERIFY(QDir::setCurrent(m_folder->path()));
        Filename filename;
        filename.SetUnnamedDocumentType("My Statistics");

        // A given path opens directly, so no dialog may be asked for.
        QVERIFY(filename.OpenFile(given.contains("%1") ? given.arg(m_folder->path()) : given));

        QCOMPARE(filename.Value(), path(value));
        QCOMPARE(filename.Title(), title);
        QVERIFY(filename.IsNamed());
        QVERIFY(m_answers->fileDialogs().isEmpty());
    }

    void pathThatIsNoFileChangesNothing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("given");

        for (const char *state : {"empty", "untitled", "named"}) {
            QTest::addRow("%s, folder", state) << state << "sub";
            QTest::addRow("%s, missing file", state) << state << "missing.zelv";
            QTest::addRow("%s, file in a missing folder", state) << state << "none/stats.zelv";
        }
    }

    // A folder, a missing file and a file in a missing folder each make OpenFile return false and
    // leave the state unchanged.
    void pathThatIsNoFileChangesNothing()
    {
        QFETCH(QString, state);
        QFETCH(QString, given);
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        Filename filename;
        QVERIFY(bringToState(filename, state));
        const Name before(filename);

        QVERIFY(!filename.OpenFile(path(given)));

        QCOMPARE(Name(filename), before);
        QVERIFY(m_answers->fileDialogs().isEmpty()); // a failed path never falls back
    }

    // Where the system cannot even look the path up, the user is told why,
    // instead of getting an untitled document without a word.
    void pathTheSystemCannotLookUpIsAFailure_data()
    {
        // An empty reason means OpenFile must simply return false without throwing.
        QTest::addColumn<QString>("given"); // %1: the test's folder
        QTest::addColumn<QString>("reason");

        QTest::newRow("longer than the system takes")
            << "%1/" + QString(5000, 'a') << "File name too long";
        QTest::newRow("a component longer than the system takes")
            << "%1/" + QString(300, 'a') + ".zelv"
            << "File name too long";
        QTest::newRow("bytes the encoding has no character for") << QString::fromUtf8(
            "%1/caf\xEF\xBF\xBD.zelv") << "not valid in the file system's encoding";
        QTest::newRow("through a file as a folder") << "%1/file/stats.zelv"
                                                    << "";
        // Refused as the open dialog refuses them, rather than silently.
        QTest::newRow("a pipe") << "%1/pipe"
                                << "It is not a regular file.";
        QTest::newRow("a device that never ends") << "/dev/zero"
                                                  << "It is not a regular file.";
        QTest::newRow("a terminal") << "/dev/tty"
                                    << "It is not a regular file.";
    }

    // OpenFile either returns false or throws Error. A thrown message must contain both the path
    // as given and the reason; in either case the name stays as it was.
    void pathTheSystemCannotLookUpIsAFailure()
    {
        QFETCH(QString, given);
        QFETCH(QString, reason);
        QVERIFY(TestFiles::write(path("file"), "1,1\r\n"));
        // Each test has a fresh folder, so the pipe never exists yet and mkfifo must succeed.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
        Filename filename;
        QVERIFY(bringToState(filename, "named"));
        const Name before(filename);
        const QString fileToOpen = given.contains("%1") ? given.arg(m_folder->path()) : given;

        QString message;
        try {
            QVERIFY(!filename.OpenFile(fileToOpen));
        } catch (const Error &error) {
            message = error.message();
        }

        if (reason.isEmpty()) {
            QCOMPARE(message, QString()); // plainly no file: no message
        } else {
            QVERIFY2(message.contains(fileToOpen) && message.contains(reason), qPrintable(message));
        }
        QCOMPARE(Name(filename), before);
    }

    void dialogIsTheFirstCommonDialogOfTheFirstOpenWindow()
    {
        auto *secondOnMain = new CommonDialog(m_window.get());
        QWidget laterWindow;
        auto *onLaterWindow = new CommonDialog(&laterWindow);
        OpenWindows::add(&laterWindow);
        Filename filename;
        m_answers->chooseFile(path("stats.zelv"));

        QVERIFY(filename.SaveFile());

        QCOMPARE(m_window->fileDialog().fileName(), path("stats.zelv"));
        QCOMPARE(m_window->fileDialog().flags(), 6);
        QCOMPARE(secondOnMain->fileName(), QString());
        QCOMPARE(onLaterWindow->fileName(), QString());
    }

private:
    // Puts a new Filename into the state a row names: "empty", "untitled"
    // or "named" (after stats.zelv in the test folder).
    bool bringToState(Filename &filename, const QString &state) const
    {
        // "named" returns OpenFile's result so that a failure shows up in the caller's QVERIFY;
        // "empty", or any other string, leaves the Filename untouched.
        if (state == "untitled")
            filename.SetUnnamedDocumentType("My Statistics");
        else if (state == "named")
            return filename.OpenFile(path("stats.zelv"));
        return true;
    }

    // Only valid after init, since m_folder is recreated for each test.
    QString path(const QString &name) const { return m_folder->filePath(name); }

    // An empty path makes OpenFile fall back to the dialog, just as SaveFile always asks through
    // it.
    static bool run(Filename &filename, const QString &dialog)
    {
        return dialog == "save" ? filename.SaveFile() : filename.OpenFile(QString());
    }

    // Holds stats.zelv and anything a test creates, and is deleted in cleanup.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<StandInMainWindow> m_window;
    std::unique_ptr<ScriptedAnswers> m_answers;
    // The working directory from before the test, put back in cleanup.
    QString m_previousCurrent;
};

QTEST_MAIN(FilenameTest)
#include "tst_filename.moc"
