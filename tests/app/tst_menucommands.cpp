/*
 * Drives the main window's menu commands through FrameFixture with scripted answers.
 * FileDialogAnswer answers every file dialog, f.answer chooses the button of the next question,
 * and f.messages records each message box shown. Tests modify the document by clicking a card,
 * then check the question asked, whether the document was replaced or saved, the window title, the
 * Tries panel and the bytes on disk. The file dialog handler is process-wide, so FileDialogAnswer
 * removes it on destruction; being declared before the fixture, it is destroyed after it.
 */
#include "FrameFixture.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "filename/Globals.h"
#include "platform/CommonDialog.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers every file dialog with `path`, or cancels it when `path` is empty.
struct FileDialogAnswer
{
    // Installs the handler when constructed. The handler records every dialog's title and returns
    // nullopt, which the commands treat as a cancelled dialog, when path is empty.
    explicit FileDialogAnswer(QString answer)
        : path(std::move(answer))
    {
        // The lambda reads path through this, so changing path later changes the answer to the
        // next dialog, as replacingAModifiedDocumentAsksFirst does for Open.
        setFileDialogHandler([this](const FileDialogRequest &request) -> std::optional<QString> {
            titles.append(request.title);
            if (path.isEmpty())
                return std::nullopt;
            return path;
        });
    }
    // Clears the handler, so no later test can reach a destroyed object through it.
    ~FileDialogAnswer() { setFileDialogHandler({}); }

    QString path;
    QStringList titles;
};

QString tries(const Frame &frame)
{
    return frame.StatusBar1->panelText(StatusBarPanel::Tries);
}

} // namespace

class MenuCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void replacingAModifiedDocumentAsksFirst_data();
    void replacingAModifiedDocumentAsksFirst();
    void openCancelledStartsTheNextUntitledDocument();
    void openReadsTheChosenFile();
    void openOfABrokenFileShowsWhyAndStartsUntitled();
    void saveOfAnUntitledDocumentAsksForAName();
    void saveAsRenamesAndLeavesTheOldFile();
    void aFailedSaveIsShownAndNothingIsLost();
    void closing_data();
    void closing();
    void closingWhenTheSaveFailsKeepsTheWindowOpen();
    void instructions();
    void menuCaptions();
};

// Yes saves and then replaces the document, but if the save dialog is cancelled nothing changes.
// No replaces without saving. Cancel leaves everything as it was. Each case is run for both New
// and Open.
void MenuCommandsTest::replacingAModifiedDocumentAsksFirst_data()
{
    QTest::addColumn<bool>("open"); // File Open, else File New
    QTest::addColumn<MsgBoxResult>("answer");
    QTest::addColumn<bool>("saveDialogCancelled");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");

    for (bool open : {false, true}) {
        const char *command = open ? "Open" : "New";
        QTest::addRow("%s, Yes, saved", command)
            << open << MsgBoxResult::Yes << false << true << true;
        QTest::addRow("%s, Yes, save dialog cancelled", command)
            << open << MsgBoxResult::Yes << true << false << false;
        QTest::addRow("%s, No", command) << open << MsgBoxResult::No << false << true << false;
        QTest::addRow("%s, Cancel", command)
            << open << MsgBoxResult::Cancel << false << false << false;
    }
}

void MenuCommandsTest::replacingAModifiedDocumentAsksFirst()
{
    QFETCH(bool, open);
    QFETCH(MsgBoxResult, answer);
    QFETCH(bool, saveDialogCancelled);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    const QString savePath = dir.filePath(QStringLiteral("kept.zelv"));
    // An empty answer makes the save dialog cancel.
    FileDialogAnswer dialogs(saveDialogCancelled ? QString() : savePath);

    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    // One click leaves a modified document with one guess, so both commands must ask before
    // replacing it.
    QTest::mouseClick(frame.Card(1), Qt::LeftButton);
    const QString caption = frame.windowTitle();
    Document *before = frame.Document();
    f.answer = answer;

    if (open) {
        // After the question, the open dialog is cancelled (or not shown).
        dialogs.path.clear();
        if (answer == MsgBoxResult::Yes && !saveDialogCancelled) {
            // The save dialog comes first and takes the path.
            setFileDialogHandler([&](const FileDialogRequest &request) -> std::optional<QString> {
                dialogs.titles.append(request.title);
                if (request.mode == CommonDialog::Mode::Save)
                    return savePath;
                return std::nullopt;
            });
        }
        frame.mnu_FileOpen->trigger();
    } else {
        frame.mnu_FileNew->trigger();
    }

    QCOMPARE(f.messages.size(), 1);
    // The question names the document by the window title without " - Zelvano".
    QCOMPARE(f.messages.at(0).text,
        QStringLiteral("You've made changes to \"%1\". Do you want to save them?")
            .arg(caption.chopped(QStringLiteral(" - Zelvano").size())));
    // A replacement is a new Document object, so the pointer differs exactly when the document was
    // replaced.
    QCOMPARE(frame.Document() != before, replaced);
    QCOMPARE(QFile::exists(savePath), saved);
    if (saved)
        QCOMPARE(TestFiles::read(savePath), QByteArray("1,1\r\n"));
    if (replaced) {
        QVERIFY(frame.windowTitle() != caption);
        QVERIFY(frame.windowTitle().startsWith(QStringLiteral("My Statistics")));
        QVERIFY(!frame.Document()->IsModified());
        // A replaced document is untitled and unmodified, with no guesses.
        QCOMPARE(tries(frame), QStringLiteral("0"));
    } else {
        QCOMPARE(frame.windowTitle(), caption);
        QVERIFY(frame.Document()->IsModified());
        QCOMPARE(frame.Document()->guessRecord().Guesses.size(), 1);
        QCOMPARE(tries(frame), QStringLiteral("1"));
    }
}

void MenuCommandsTest::openCancelledStartsTheNextUntitledDocument()
{
    FileDialogAnswer dialogs {QString()};
    FrameFixture f;
    f.start();
    f.frame->SetCardCount(4);
    // The untitled counter is read before Open, so the expected title carries the next number.
    const quint64 next = Globals::UnnamedDocumentCount + 1;
    f.frame->mnu_FileOpen->trigger();
    QCOMPARE(dialogs.titles, QStringList {QStringLiteral("Open File")});
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("My Statistics%1 - Zelvano").arg(next));
    QCOMPARE(tries(*f.frame), QStringLiteral("0"));
    // The card count set before Open carries over to the new untitled document.
    QCOMPARE(f.frame->CardCount(), quint8(4));
    QVERIFY(f.messages.isEmpty());
}

void MenuCommandsTest::openReadsTheChosenFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.zelv"));
    QVERIFY(TestFiles::write(path, "1,1\r\n2,1\r\n"));
    FileDialogAnswer dialogs(path);
    FrameFixture f;
    f.start();
    f.frame->mnu_FileOpen->trigger();
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("month.zelv - Zelvano"));
    QCOMPARE(tries(*f.frame), QStringLiteral("2"));
    QCOMPARE(f.frame->StatusBar1->panelText(StatusBarPanel::Percentage), QStringLiteral("50%"));
}

void MenuCommandsTest::openOfABrokenFileShowsWhyAndStartsUntitled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.zelv"));
    QVERIFY(TestFiles::write(path, "1,1\r\n2\r\n"));
    FileDialogAnswer dialogs(path);
    FrameFixture f;
    f.start();
    const quint64 next = Globals::UnnamedDocumentCount + 1;
    f.frame->mnu_FileOpen->trigger();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).icon, MsgBoxIcon::Critical);
    QVERIFY(f.messages.at(0).text.contains(path));
    QVERIFY(f.messages.at(0).text.contains(QStringLiteral("Line 2")));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("My Statistics%1 - Zelvano").arg(next));
    QCOMPARE(f.frame->Document()->guessRecord().Guesses.size(), 0);
    // The broken file is left exactly as it was.
    QCOMPARE(TestFiles::read(path), QByteArray("1,1\r\n2\r\n"));
}

void MenuCommandsTest::saveOfAnUntitledDocumentAsksForAName()
{
    QTemporaryDir dir;
    // The answer has no extension, and the saved file gets .zelv added.
    FileDialogAnswer dialogs(dir.filePath(QStringLiteral("first")));
    FrameFixture f({ScriptedRandom::forTarget(2, 2)});
    f.start();
    QTest::mouseClick(f.frame->Card(1), Qt::LeftButton);
    f.frame->mnu_FileSave->trigger();
    QCOMPARE(dialogs.titles, QStringList {QStringLiteral("Save File As")});
    QCOMPARE(TestFiles::read(dir.filePath(QStringLiteral("first.zelv"))), QByteArray("1,2\r\n"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("first.zelv - Zelvano"));
    QVERIFY(!f.frame->Document()->IsModified());

    // Saved again: no dialog, the same file.
    QTest::mouseClick(f.frame->Card(2), Qt::LeftButton);
    f.frame->mnu_FileSave->trigger();
    // A titled document saves straight to its file, without showing a dialog.
    QCOMPARE(dialogs.titles.size(), 1);
    QCOMPARE(
        TestFiles::read(dir.filePath(QStringLiteral("first.zelv"))), QByteArray("1,2\r\n2,2\r\n"));
}

void MenuCommandsTest::saveAsRenamesAndLeavesTheOldFile()
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.zelv"));
    QVERIFY(TestFiles::write(old, "3,3\r\n"));
    FileDialogAnswer dialogs(dir.filePath(QStringLiteral("new.zelv")));
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start(old);
    QTest::mouseClick(f.frame->Card(1), Qt::LeftButton);
    f.frame->mnu_FileSaveAs->trigger();
    // Save As writes the whole record, old guess and new, under the new name and leaves the old
    // file as it was.
    QCOMPARE(TestFiles::read(old), QByteArray("3,3\r\n"));
    QCOMPARE(
        TestFiles::read(dir.filePath(QStringLiteral("new.zelv"))), QByteArray("3,3\r\n1,1\r\n"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("new.zelv - Zelvano"));
}

void MenuCommandsTest::aFailedSaveIsShownAndNothingIsLost()
{
    QTemporaryDir dir;
    // The gone directory is never created, so writing there fails.
    const QString unreachable = dir.filePath(QStringLiteral("gone/stats.zelv"));
    FileDialogAnswer dialogs(unreachable);
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    const QString caption = f.frame->windowTitle();
    QTest::mouseClick(f.frame->Card(1), Qt::LeftButton);
    f.frame->mnu_FileSaveAs->trigger();

    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).icon, MsgBoxIcon::Critical);
    QVERIFY(f.messages.at(0).text.contains(QStringLiteral("Cannot write file")));
    QVERIFY(f.messages.at(0).text.contains(unreachable));
    QCOMPARE(f.frame->windowTitle(), caption);
    QVERIFY(f.frame->Document()->IsModified());
    QCOMPARE(f.frame->Document()->guessRecord().Guesses.size(), 1);
    // After the failed Save As the document keeps its untitled name.
    QCOMPARE(f.frame->Document()->Filename(), caption.chopped(QStringLiteral(" - Zelvano").size()));
}

void MenuCommandsTest::closing_data()
{
    // exit is the File menu command, close box is QWidget::close, and window system delivers a
    // bare QCloseEvent.
    QTest::addColumn<QString>("path"); // exit, close, system
    QTest::addColumn<bool>("modified");
    QTest::addColumn<MsgBoxResult>("answer");
    QTest::addColumn<bool>("saveDialogCancelled");
    QTest::addColumn<bool>("closes");

    for (const char *path : {"exit", "close box", "window system"}) {
        // A clean document closes without a question, so its Cancel answer is never used.
        QTest::addRow("%s, clean", path) << path << false << MsgBoxResult::Cancel << false << true;
        QTest::addRow("%s, Cancel", path) << path << true << MsgBoxResult::Cancel << false << false;
        QTest::addRow("%s, No", path) << path << true << MsgBoxResult::No << false << true;
        QTest::addRow("%s, Yes, saved", path) << path << true << MsgBoxResult::Yes << false << true;
        QTest::addRow("%s, Yes, save dialog cancelled", path)
            << path << true << MsgBoxResult::Yes << true << false;
    }
}

void MenuCommandsTest::closing()
{
    QFETCH(QString, path);
    QFETCH(bool, modified);
    QFETCH(MsgBoxResult, answer);
    QFETCH(bool, saveDialogCancelled);
    QFETCH(bool, closes);

    QTemporaryDir dir;
    const QString savePath = dir.filePath(QStringLiteral("closing.zelv"));
    FileDialogAnswer dialogs(saveDialogCancelled ? QString() : savePath);
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    if (modified)
        QTest::mouseClick(frame.Card(1), Qt::LeftButton);
    f.answer = answer;

    if (path == QLatin1String("exit")) {
        frame.mnu_AppExit->trigger();
    } else if (path == QLatin1String("close box")) {
        frame.close();
    } else {
        // sendEvent only delivers the event and, unlike close(), does not hide the window, so the
        // test hides it when the frame accepted the event.
        QCloseEvent event;
        QCoreApplication::sendEvent(&frame, &event);
        if (event.isAccepted())
            frame.hide();
    }

    QCOMPARE(f.messages.size(), modified ? 1 : 0);
    QCOMPARE(frame.isVisible(), !closes);
    // The file exists only when Yes was chosen and the save dialog gave a path.
    QCOMPARE(QFile::exists(savePath), answer == MsgBoxResult::Yes && !saveDialogCancelled);
    if (!closes)
        QCOMPARE(frame.Document()->guessRecord().Guesses.size(), 1);
}

void MenuCommandsTest::closingWhenTheSaveFailsKeepsTheWindowOpen()
{
    QTemporaryDir dir;
    FileDialogAnswer dialogs(dir.filePath(QStringLiteral("gone/stats.zelv")));
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    QTest::mouseClick(f.frame->Card(1), Qt::LeftButton);
    f.answer = MsgBoxResult::Yes;
    // close() returns false because the frame refused the close event after the save failed.
    QVERIFY(!f.frame->close());
    QVERIFY(f.frame->isVisible());
    QCOMPARE(f.messages.size(), 2); // the question, then why the save failed
    QCOMPARE(f.messages.at(1).icon, MsgBoxIcon::Critical);
    QVERIFY(f.frame->Document()->IsModified());
}

void MenuCommandsTest::instructions()
{
    FrameFixture f;
    f.start();
    // The instructions box offers only Ok, so that answer closes it.
    f.answer = MsgBoxResult::Ok;
    f.frame->mnu_HelpInstructions->trigger();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).title, QStringLiteral("Zelvano"));
    QCOMPARE(f.messages.at(0).icon, MsgBoxIcon::Information);
    QCOMPARE(f.messages.at(0).buttons, MsgBoxButtons::Ok);
    QCOMPARE(f.messages.at(0).text,
        QStringLiteral(
            "Increase your precognitive ability with practice! Click on the card you THINK "
            "will have the green ring. If you are right the computer will beep and you will "
            "score a hit. Research shows that hours spent TRYING to guess the future actually "
            "increases a person's ability to do so...but you KNEW I was going to say that, "
            "didn't you?"));
}

void MenuCommandsTest::menuCaptions()
{
    FrameFixture f;
    // No start() is called; the menus already exist once the fixture has built the frame.
    const Frame &frame = *f.frame;
    const QList<QPair<QAction *, QString>> items {
        {frame.mnu_File->menuAction(), QStringLiteral("&File")},
        {frame.mnu_FileNew, QStringLiteral("&New")},
        {frame.mnu_FileOpen, QStringLiteral("&Open...")},
        {frame.mnu_FileSave, QStringLiteral("&Save")},
        {frame.mnu_FileSaveAs, QStringLiteral("Save &As..")},
        {frame.mnu_AppExit, QStringLiteral("E&xit")},
        {frame.mnu_Options->menuAction(), QStringLiteral("&Options")},
        {frame.mnu_OptionsNumber, QStringLiteral("&Number of Cards...")},
        {frame.mnu_OptionsProgress, QStringLiteral("P&rogress...")},
        {frame.mnu_Help->menuAction(), QStringLiteral("&Help")},
        {frame.mnu_HelpInstructions, QStringLiteral("&Instructions")},
        {frame.mnu_AppAbout, QStringLiteral("&About...")},
    };
    for (const auto &[action, caption] : items) {
        QCOMPARE(action->text(), caption);
        // No entry has a keyboard shortcut or can be checked.
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
    }
    QVERIFY(frame.mnu_FileBar1->isSeparator());
    QVERIFY(frame.mnu_HelpBar->isSeparator());
    // Order and separators are compared by action pointer, so an entry that moves fails even if
    // its caption is right.
    QCOMPARE(frame.mnu_File->actions(),
        (QList<QAction *> {frame.mnu_FileNew, frame.mnu_FileOpen, frame.mnu_FileSave,
            frame.mnu_FileSaveAs, frame.mnu_FileBar1, frame.mnu_AppExit}));
    QCOMPARE(frame.mnu_Options->actions(),
        (QList<QAction *> {frame.mnu_OptionsNumber, frame.mnu_OptionsProgress}));
    QCOMPARE(frame.mnu_Help->actions(),
        (QList<QAction *> {frame.mnu_HelpInstructions, frame.mnu_HelpBar, frame.mnu_AppAbout}));
}

QTEST_MAIN(MenuCommandsTest)
#include "tst_menucommands.moc"
