/*
 * Tests CommonDialog against ScriptedAnswers, which gives queued answers in place of a file dialog
 * and records each request it receives. Each test runs in a fresh temporary folder made current,
 * so relative names typed as answers resolve inside it. init builds a new dialog with a two-entry
 * filter and a default extension, and cleanup tears everything down. The tests check what each
 * show passes to the dialog, how a chosen name becomes fileName and fileTitle, and that a cancel
 * or an empty answer keeps the last name.
 */
#include "platform/CommonDialog.h"

#include "ScriptedAnswers.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class CommonDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
        m_previousCurrent = QDir::currentPath();
        // The relative rows of chosenNameGivesFullPathAndTitle depend on this folder being
        // current.
        QVERIFY(QDir::setCurrent(m_folder->path()));
        m_answers.reset(new ScriptedAnswers);
        m_dialog.reset(new CommonDialog);
        m_dialog->setFilter(QStringLiteral("Zelvano files|*.zelv|All files|*.*"));
        m_dialog->setDefaultExt(QStringLiteral("zelv"));
    }

    void cleanup()
    {
        // The dialog and answers go first. The previous current folder is restored before the
        // temporary folder is deleted, so the process is not left inside a removed folder.
        m_dialog.reset();
        m_answers.reset();
        QDir::setCurrent(m_previousCurrent);
        m_folder.reset();
    }

    void eachShowAsksWithTheCurrentSettings_data()
    {
        QTest::addColumn<CommonDialog::Mode>("mode");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");

        // The flag values are only passed through; the test checks that the request carries them
        // unchanged.
        QTest::newRow("save") << CommonDialog::Mode::Save << 6 << "Save File As";
        QTest::newRow("open") << CommonDialog::Mode::Open << 0x1000 << "Open File";
    }

    void eachShowAsksWithTheCurrentSettings()
    {
        QFETCH(CommonDialog::Mode, mode);
        QFETCH(int, flags);
        QFETCH(QString, title);
        m_dialog->setFlags(flags);
        m_dialog->setDialogTitle(title);
        // One answer is queued, so exactly one request is expected.
        m_answers->chooseFile(m_folder->filePath("a.zelv"));

        QVERIFY(show(mode));

        QCOMPARE(m_answers->fileDialogs().size(), 1);
        const FileDialogRequest &request = m_answers->fileDialogs().constFirst();
        QCOMPARE(request.mode, mode);
        QCOMPARE(request.flags, flags);
        QCOMPARE(request.title, title);
        QCOMPARE(request.filter, QStringLiteral("Zelvano files|*.zelv|All files|*.*"));
        QCOMPARE(request.defaultExt, QStringLiteral("zelv"));
    }

    void chosenNameGivesFullPathAndTitle_data()
    {
        QTest::addColumn<CommonDialog::Mode>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("path"); // relative to the current folder
        QTest::addColumn<QString>("title");

        const auto save = CommonDialog::Mode::Save;
        const auto open = CommonDialog::Mode::Open;
        // Save appends defaultExt only when the last component has no dot. week becomes week.zelv,
        // while week.txt, keep. and .zelv stay as typed.
        QTest::newRow("name without extension") << save << "week"
                                                << "zelv"
                                                << "week.zelv"
                                                << "week.zelv";
        QTest::newRow("own extension kept") << save << "week.txt"
                                            << "zelv"
                                            << "week.txt"
                                            << "week.txt";
        QTest::newRow("two dots") << save << "week.2.zelv"
                                  << "zelv"
                                  << "week.2.zelv"
                                  << "week.2.zelv";
        QTest::newRow("a final dot is an extension") << save << "keep."
                                                     << "zelv"
                                                     << "keep."
                                                     << "keep.";
        QTest::newRow("a name of its extension alone") << save << ".zelv"
                                                       << "zelv"
                                                       << ".zelv"
                                                       << ".zelv";
        QTest::newRow("a blank") << save << "a b"
                                 << "zelv"
                                 << "a b.zelv"
                                 << "a b.zelv";
        // notes exists without an extension, yet saving still appends one.
        QTest::newRow("saving over a file without extension adds one") << save << "notes"
                                                                       << "zelv"
                                                                       << "notes.zelv"
                                                                       << "notes.zelv";
        // Opening with FileMustExist keeps notes as typed, since only that name exists. It picks
        // both.zelv over both when both exist, and for a missing week falls back to week.zelv.
        QTest::newRow("opening a file without extension") << open << "notes"
                                                          << "zelv"
                                                          << "notes"
                                                          << "notes";
        QTest::newRow("opening prefers the name with the extension") << open << "both"
                                                                     << "zelv"
                                                                     << "both.zelv"
                                                                     << "both.zelv";
        QTest::newRow("opening a missing name") << open << "week"
                                                << "zelv"
                                                << "week.zelv"
                                                << "week.zelv";
        QTest::newRow("no default extension") << save << "week"
                                              << ""
                                              << "week"
                                              << "week";
        // path is relative to the temporary folder, while title is only the last component. The %1
        // in the absolute row is replaced by the folder's path.
        QTest::newRow("relative into a folder") << save << "sub/week"
                                                << "zelv"
                                                << "sub/week.zelv"
                                                << "week.zelv";
        QTest::newRow("absolute") << save << "%1/sub/week"
                                  << "zelv"
                                  << "sub/week.zelv"
                                  << "week.zelv";
    }

    void chosenNameGivesFullPathAndTitle()
    {
        QFETCH(CommonDialog::Mode, mode);
        QFETCH(QString, typed);
        QFETCH(QString, defaultExt);
        QFETCH(QString, path);
        QFETCH(QString, title);
        // notes, both and both.zelv exist for every row, and sub is the folder that the relative
        // and absolute rows save into.
        QVERIFY(TestFiles::write(m_folder->filePath("notes"), "1,1\r\n"));
        QVERIFY(TestFiles::write(m_folder->filePath("both"), "1,1\r\n"));
        QVERIFY(TestFiles::write(m_folder->filePath("both.zelv"), "1,1\r\n"));
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        m_dialog->setDefaultExt(defaultExt);
        // Save rows pass no flags.
        m_dialog->setFlags(mode == CommonDialog::Mode::Open ? CommonDialog::FileMustExist : 0);
        m_answers->chooseFile(typed.contains("%1") ? typed.arg(m_folder->path()) : typed);

        QVERIFY(show(mode));

        // fileName is compared in native separators.
        QCOMPARE(m_dialog->fileName(), QDir::toNativeSeparators(m_folder->filePath(path)));
        QCOMPARE(m_dialog->fileTitle(), title);
    }

    void lastReturnedNameIsOfferedAtTheNextShow()
    {
        const QString first = m_folder->filePath("first.zelv");
        // Four answers are used in order: first.zelv for the first save, a cancel for the first
        // open, second.zelv for the second open and third.zelv for the last save.
        m_answers->chooseFile(first);
        m_answers->cancelFileDialog();
        m_answers->chooseFile(m_folder->filePath("second.zelv"));
        m_answers->chooseFile(m_folder->filePath("third.zelv"));

        QVERIFY(m_dialog->showSave());
        QVERIFY(!m_dialog->showOpen());
        QVERIFY(m_dialog->showOpen());
        QVERIFY(m_dialog->showSave());

        const QVector<FileDialogRequest> &asked = m_answers->fileDialogs();
        QCOMPARE(asked.size(), 4);
        // Each request offers the name set by the last successful show; the first show has none to
        // offer.
        QCOMPARE(asked.at(0).fileName, QString());
        QCOMPARE(asked.at(1).fileName, first);
        QCOMPARE(asked.at(2).fileName, first); // a cancel forgets nothing
        QCOMPARE(asked.at(3).fileName, m_folder->filePath("second.zelv"));
    }

    void noChoiceIsAnsweredAndKeepsTheLastName_data()
    {
        QTest::addColumn<bool>("cancel"); // else an empty name is returned
        QTest::addColumn<CommonDialog::Mode>("mode");

        QTest::newRow("save cancelled") << true << CommonDialog::Mode::Save;
        QTest::newRow("open cancelled") << true << CommonDialog::Mode::Open;
        QTest::newRow("empty name") << false << CommonDialog::Mode::Save;
    }

    void noChoiceIsAnsweredAndKeepsTheLastName()
    {
        QFETCH(bool, cancel);
        QFETCH(CommonDialog::Mode, mode);
        m_answers->chooseFile(m_folder->filePath("kept.zelv"));
        // A successful save first sets the name that the failing show must keep.
        QVERIFY(m_dialog->showSave());
        if (cancel)
            m_answers->cancelFileDialog();
        else
            m_answers->chooseFile(QString());

        // Both a cancel and an empty name make show return false.
        QVERIFY(!show(mode));

        QCOMPARE(m_dialog->fileName(), m_folder->filePath("kept.zelv"));
        QCOMPARE(m_dialog->fileTitle(), QStringLiteral("kept.zelv"));
    }

    // Any path the system takes, however long: here 2000 characters, in
    // folders of 200 characters each.
    void longPathIsTaken()
    {
        // Each pass adds 201 characters; a 20-character temporary path, for example, reaches 2030
        // after ten passes.
        QString folder = m_folder->path();
        while (folder.size() < 2000)
            folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(folder));
        m_answers->chooseFile(folder + QStringLiteral("/long"));

        QVERIFY(m_dialog->showSave());

        // The default extension is still appended at this length.
        QCOMPARE(m_dialog->fileName(), folder + QStringLiteral("/long.zelv"));
        QCOMPARE(m_dialog->fileTitle(), QStringLiteral("long.zelv"));
    }

private:
    // Lets data-driven rows pick showSave or showOpen by mode.
    bool show(CommonDialog::Mode mode)
    {
        return mode == CommonDialog::Mode::Save ? m_dialog->showSave() : m_dialog->showOpen();
    }

    // These are recreated in init and released in cleanup, so no state carries over between tests.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ScriptedAnswers> m_answers;
    std::unique_ptr<CommonDialog> m_dialog;
    QString m_previousCurrent;
};

QTEST_MAIN(CommonDialogTest)
#include "tst_commondialog.moc"
