#include "filename/Filename.h"

#include "ModalWidget.h"
#include "StandInMainWindow.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {
// The modal window as a file dialog; anything else is closed, so that an
// unexpected window fails the test instead of blocking it.
QFileDialog *fileDialogOrClose(QWidget *modal)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        modal->close();
    return dialog;
}
} // namespace

// The real file dialog, driven the way a person would: no answers are set in
// advance, the test types into the dialog and presses its buttons.
class RealFileDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
        m_window.reset(new StandInMainWindow);
    }

    void cleanup()
    {
        m_window.reset();
        m_folder.reset();
    }

    void typedNameGetsTheDefaultExtension()
    {
        QString title;
        QStringList filters;
        QString suffix;
        onNextModalWidget(m_window.get(), [&](QWidget *modal) {
            QFileDialog *dialog = fileDialogOrClose(modal);
            if (!dialog)
                return;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            typeInFolder(dialog, QStringLiteral("week"));
        });
        Filename filename;

        QVERIFY(filename.SaveFile());

        QCOMPARE(title, QStringLiteral("Save File As"));
        QCOMPARE(filters, QStringList({"Zelvano files (*.zelv)", "All files (*)"}));
        QCOMPARE(suffix, QStringLiteral("zelv"));
        QCOMPARE(filename.Value(), m_folder->filePath("week.zelv"));
        QCOMPARE(filename.Title(), QStringLiteral("week.zelv"));
        QVERIFY(filename.IsNamed());
        QVERIFY(!QFile::exists(m_folder->filePath("week.zelv")));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("save");

        QTest::newRow("save dialog") << true;
        QTest::newRow("open dialog") << false;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, save);
        bool shown = false;
        onNextModalWidget(m_window.get(), [&](QWidget *modal) {
            shown = qobject_cast<QFileDialog *>(modal);
            typeInFolder(modal, QStringLiteral("typed.zelv"), false);
            button(modal, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;
        filename.SetUnnamedDocumentType("My Statistics");
        const QString untitled = filename.Value();

        QVERIFY(!(save ? filename.SaveFile() : filename.OpenFile(QString())));

        QVERIFY(shown);
        QCOMPARE(filename.Value(), untitled);
        QCOMPARE(filename.Title(), untitled);
        QVERIFY(!filename.IsNamed());
    }

    void existingFileIsConfirmedBeforeItIsChosen_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("chosen");

        QTest::newRow("confirmed") << QMessageBox::Yes << true;
        QTest::newRow("refused, then cancelled") << QMessageBox::No << false;
    }

    void existingFileIsConfirmedBeforeItIsChosen()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, chosen);
        QVERIFY(TestFiles::write(m_folder->filePath("week.zelv"), "1,1\r\n"));
        bool asked = false;
        onNextModalWidget(m_window.get(), [&](QWidget *dialog) {
            onNextModalWidget(dialog, [&](QWidget *confirmation) {
                auto *box = qobject_cast<QMessageBox *>(confirmation);
                asked = box != nullptr;
                if (box)
                    box->button(answer)->click();
            });
            typeInFolder(dialog, QStringLiteral("week"));
            if (dialog->isVisible())
                button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;

        QCOMPARE(filename.SaveFile(), chosen);

        QVERIFY(asked);
        QCOMPARE(filename.IsNamed(), chosen);
        QCOMPARE(TestFiles::read(m_folder->filePath("week.zelv")), QByteArray("1,1\r\n"));
    }

    // The file the save dialog returns is the file it asked about: the
    // default extension goes on before the overwrite question, never after.
    void typedNameIsTheFileAskedAbout_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exists");

        // Not ".zelv": typed letter by letter, its first dot makes Qt's list
        // select the folder itself, and the dialog then holds its button
        // back at random; the name's rule is checked without the dialog.
        const QList<QPair<QString, QString>> names {{"a", "a.zelv"}, {"a.", "a."},
            {"a.zelv", "a.zelv"}, {"a.txt", "a.txt"}, {"a b", "a b.zelv"}, {"<b>a", "<b>a.zelv"}};
        for (const auto &[typed, file] : names) {
            QTest::addRow("%s, new", qPrintable(typed)) << typed << file << false;
            QTest::addRow("%s, existing", qPrintable(typed)) << typed << file << true;
        }
    }

    void typedNameIsTheFileAskedAbout()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(bool, exists);
        // What "a." once became after the question: it must stay unasked
        // and untouched.
        QVERIFY(TestFiles::write(m_folder->filePath("a..zelv"), "5,5\r\n"));
        if (exists)
            QVERIFY(TestFiles::write(m_folder->filePath(file), "1,1\r\n"));
        QString question;
        Qt::TextFormat format = Qt::AutoText;
        onNextModalWidget(m_window.get(), [&](QWidget *dialog) {
            onNextModalWidget(dialog, [&](QWidget *confirmation) {
                if (auto *box = qobject_cast<QMessageBox *>(confirmation)) {
                    question = box->text();
                    format = box->textFormat();
                    box->button(QMessageBox::Yes)->click();
                } else {
                    confirmation->close();
                }
            });
            typeInFolder(dialog, typed);
            if (dialog->isVisible())
                button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;

        QVERIFY(filename.SaveFile());

        QCOMPARE(filename.Value(), m_folder->filePath(file));
        QCOMPARE(filename.Title(), file);
        if (exists) {
            QVERIFY2(question.startsWith(file + " already exists"), qPrintable(question));
            QCOMPARE(format, Qt::PlainText);
        } else
            QCOMPARE(question, QString());
    }

    // A typed name is one name, taken as typed: Qt's own reading would take
    // quotation marks as a list of files and save under another name.
    void typedNameIsTakenLiterally_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("file"); // empty: refused with a message

        QTest::newRow("a quoted word inside")
            << QString("my \"best\" run") << false << QString("my \"best\" run.zelv");
        QTest::newRow("one quotation mark") << QString("x\"y") << false << QString("x\"y.zelv");
        QTest::newRow("two quoted names")
            << QString("\"a\" \"b\"") << false << QString("\"a\" \"b\".zelv");
        QTest::newRow("quotation marks alone") << QString("\"\"") << false << QString("\"\".zelv");
        QTest::newRow("blanks around") << " a " << false << " a .zelv";
        QTest::newRow("a tab") << "a\tb" << true << "a\tb.zelv";
        QTest::newRow("an escape sequence") << "a\x1b[31mb" << true << "a\x1b[31mb.zelv";
        QTest::newRow("255 bytes with the extension")
            << QString(250, 'n') << true << QString(250, 'n') + ".zelv";
        QTest::newRow("256 bytes with the extension") << QString(251, 'n') << true << QString();
    }

    void typedNameIsTakenLiterally()
    {
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QString, file);
        QString complaint;
        Qt::TextFormat format = Qt::AutoText;
        onNextModalWidget(m_window.get(), [&](QWidget *dialog) {
            closeNextMessageBox(dialog, complaint, format);
            typeInFolder(dialog, typed, true, paste);
            if (dialog->isVisible())
                button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;

        const bool chosen = filename.SaveFile();

        if (file.isEmpty()) {
            QVERIFY(!chosen);
            QVERIFY2(complaint.contains("The name is too long") && complaint.contains("255"),
                qPrintable(complaint));
            QCOMPARE(format, Qt::PlainText);
            return;
        }
        QVERIFY2(chosen, qPrintable(complaint));
        QCOMPARE(filename.Value(), m_folder->filePath(file));
        QCOMPARE(filename.Title(), file);
        QVERIFY(TestFiles::write(filename.Value(), "1,1\r\n"));
        QCOMPARE(TestFiles::entries(m_folder->path()), QStringList {file});
    }

    // The dialog's own questions, such as whether to delete a file picked
    // in its list, show the name as it is, never as markup.
    void dialogsOwnQuestionsShowNamesAsTheyAre()
    {
        const QString name = QStringLiteral("<h1>big.zelv");
        QVERIFY(TestFiles::write(m_folder->filePath(name), "1,1\r\n"));
        QString question;
        Qt::TextFormat format = Qt::AutoText;
        onNextModalWidget(m_window.get(), [&](QWidget *modal) {
            QFileDialog *dialog = fileDialogOrClose(modal);
            if (!dialog)
                return;
            dialog->setDirectory(m_folder->path());
            // The list in whichever view the dialog shows.
            QAbstractItemView *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
            if (!list->isVisible())
                list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            closeNextMessageBox(dialog, question, format);
            // The listing comes in the background and may replace what was
            // picked in it: the file is picked and deleted once it is there.
            // The call is what the Delete key and the list's context menu
            // both make; the key reaches it only in a window the system made
            // active.
            (void)QTest::qWaitFor(
                [&] {
                    dialog->selectFile(name);
                    if (list->selectionModel()->selectedRows().isEmpty())
                        return false;
                    QMetaObject::invokeMethod(dialog, "_q_deleteCurrent");
                    return !question.isEmpty();
                },
                2000);
            button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;

        QVERIFY(!filename.OpenFile(QString()));

        QVERIFY2(question.contains(name), qPrintable(question));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(QFile::exists(m_folder->filePath(name)));
    }

    // A name typed without extension opens the file with the default
    // extension, or else the file named exactly as typed.
    void openDialogTakesATypedNameWithoutExtension_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");

        QTest::newRow("only the name as typed") << QStringList {"notes"} << "notes";
        QTest::newRow("only with the extension") << QStringList {"notes.zelv"} << "notes.zelv";
        QTest::newRow("both") << QStringList {"notes", "notes.zelv"} << "notes.zelv";
    }

    void openDialogTakesATypedNameWithoutExtension()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        for (const QString &file : files)
            QVERIFY(TestFiles::write(m_folder->filePath(file), "1,1\r\n"));
        bool refused = false;
        onNextModalWidget(m_window.get(), [&](QWidget *dialog) {
            onNextModalWidget(dialog, [&](QWidget *complaint) {
                refused = true;
                complaint->close();
            });
            typeInFolder(dialog, QStringLiteral("notes"));
            if (dialog->isVisible())
                button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;

        QVERIFY(filename.OpenFile(QString()));

        QVERIFY(!refused);
        QCOMPARE(filename.Value(), m_folder->filePath(opened));
    }

    // A missing name is refused with a message naming it, and the dialog
    // stays open for another name.
    void openDialogAcceptsOnlyAnExistingFile()
    {
        QVERIFY(TestFiles::write(m_folder->filePath("stats.zelv"), "1,1\r\n"));
        QString complaint;
        Qt::TextFormat format = Qt::AutoText;
        bool stayedOpen = false;
        onNextModalWidget(m_window.get(), [&](QWidget *dialog) {
            closeNextMessageBox(dialog, complaint, format);
            typeInFolder(dialog, QStringLiteral("missing"));
            stayedOpen = dialog->isVisible();
            typeInFolder(dialog, QStringLiteral("stats"));
            if (dialog->isVisible())
                button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename filename;

        QVERIFY(filename.OpenFile(QString()));
        QVERIFY(stayedOpen);
        QVERIFY2(complaint.startsWith(m_folder->filePath("missing.zelv") + "\nFile not found."),
            qPrintable(complaint));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(filename.Value(), m_folder->filePath("stats.zelv"));
    }

    void openDialogOffersTheNameTheSaveDialogReturned()
    {
        onNextModalWidget(
            m_window.get(), [&](QWidget *dialog) { typeInFolder(dialog, QStringLiteral("week")); });
        Filename saved;
        QVERIFY(saved.SaveFile());

        QString offeredName;
        QString offeredFolder;
        QString title;
        onNextModalWidget(m_window.get(), [&](QWidget *modal) {
            QFileDialog *dialog = fileDialogOrClose(modal);
            if (!dialog)
                return;
            title = dialog->windowTitle();
            offeredName = lineEdit(dialog)->text();
            offeredFolder = dialog->directory().path();
            button(dialog, QDialogButtonBox::Cancel)->click();
        });
        Filename opened; // a document of its own: only the dialog remembers
        QVERIFY(!opened.OpenFile(QString()));

        QCOMPARE(title, QStringLiteral("Open File"));
        QCOMPARE(offeredName, QStringLiteral("week.zelv"));
        QCOMPARE(QFileInfo(offeredFolder), QFileInfo(m_folder->path()));
    }

private:
    // The next box over the dialog is closed; a message box's text and
    // format are kept.
    static void closeNextMessageBox(QWidget *dialog, QString &text, Qt::TextFormat &format)
    {
        onNextModalWidget(dialog, [&text, &format](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box)) {
                text = message->text();
                format = message->textFormat();
            }
            box->close();
        });
    }

    static QLineEdit *lineEdit(QWidget *dialog)
    {
        return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    }

    static QPushButton *button(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox *>()->button(which);
    }

    // Goes to the test's folder, types (or pastes) the name into the file name box,
    // replacing what was there, and accepts it with the dialog's default
    // button unless told not to. Browsing is not what these tests are about,
    // and typing a whole path letter by letter makes the dialog select every
    // folder on the way, which the next accept would open instead. A
    // completion list that pops up while typing is dismissed first.
    void typeInFolder(
        QWidget *dialog, const QString &name, bool accept = true, bool paste = false) const
    {
        qobject_cast<QFileDialog *>(dialog)->setDirectory(m_folder->path());
        QLineEdit *edit = lineEdit(dialog);
        // Typed into the box a person is typing in: the dialog writes the
        // file picked in its list into the box only while the box has no focus.
        dialog->activateWindow();
        (void)QTest::qWaitForWindowActive(dialog);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Control characters cannot be typed; they come in by pasting.
        if (paste)
            edit->insert(name);
        else
            QTest::keyClicks(edit, name);
        if (QWidget *completions = QApplication::activePopupWidget())
            QTest::keyClick(completions, Qt::Key_Escape);
        if (!accept)
            return;
        // The folder's listing comes in the background, and until it is
        // there the dialog may hold its button back, as a person sees.
        (void)QTest::qWaitFor([&] { return defaultButton(dialog)->isEnabled(); }, 2000);
        defaultButton(dialog)->click();
    }

    static QPushButton *defaultButton(QWidget *dialog)
    {
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        const auto found = std::find_if(buttons.begin(), buttons.end(),
            [](QPushButton *button) { return button->isDefault(); });
        return found == buttons.end() ? nullptr : *found;
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<StandInMainWindow> m_window;
};

QTEST_MAIN(RealFileDialogTest)
#include "tst_realfiledialog.moc"
