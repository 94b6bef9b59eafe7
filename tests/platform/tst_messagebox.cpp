/*
 * Drives MsgBox first with scripted answers and then through a real QMessageBox. The checks cover
 * what it asks, how the box is parented and what result each way of dismissing gives. With a
 * ScriptedAnswers in scope, MsgBox returns the scripted answer and records the request in
 * answers.messageBoxes(). The other tests register a main window with OpenWindows and use
 * onNextModalWidget to reach the box once it opens. Inside that callback they read its properties
 * into locals and then dismiss it. MsgBox only returns after the callback has dismissed the box,
 * so the checks after the call read values the callback wrote.
 */
#include "platform/MessageBox.h"

#include "ModalWidget.h"
#include "ScriptedAnswers.h"
#include "platform/OpenWindows.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Registers MsgBoxButtons with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(MsgBoxButtons)

class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void handlerIsAskedWithTheApplicationTitle()
    {
        ScriptedAnswers answers;
        answers.answerMessageBox(MsgBoxResult::No);

        QCOMPARE(
            MsgBox("Save?", MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question), MsgBoxResult::No);

        // Exactly one request was recorded, so MsgBox asked the handler once and did not fall back
        // to a real box.
        QCOMPARE(answers.messageBoxes().size(), 1);
        const MessageBoxRequest &request = answers.messageBoxes().constFirst();
        QCOMPARE(request.title, QStringLiteral("Zelvano"));
        QCOMPARE(request.text, QStringLiteral("Save?"));
        QCOMPARE(request.buttons, MsgBoxButtons::YesNoCancel);
        QCOMPARE(request.icon, MsgBoxIcon::Question);
    }

    void realQuestionBox_data()
    {
        QTest::addColumn<MsgBoxButtons>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<MsgBoxResult>("answer");

        const auto three = MsgBoxButtons::YesNoCancel;
        QTest::newRow("click Yes") << three << "Yes" << MsgBoxResult::Yes;
        QTest::newRow("click No") << three << "No" << MsgBoxResult::No;
        QTest::newRow("click Cancel") << three << "Cancel" << MsgBoxResult::Cancel;
        QTest::newRow("Return takes the default") << three << "Return" << MsgBoxResult::Yes;
        QTest::newRow("Escape") << three << "Escape" << MsgBoxResult::Cancel;
        QTest::newRow("closing the box") << three << "close" << MsgBoxResult::Cancel;
        // Asked before something is lost: every way but Yes keeps it.
        const auto two = MsgBoxButtons::YesNo;
        QTest::newRow("yes or no, click Yes") << two << "Yes" << MsgBoxResult::Yes;
        QTest::newRow("yes or no, click No") << two << "No" << MsgBoxResult::No;
        QTest::newRow("yes or no, Return takes No") << two << "Return" << MsgBoxResult::No;
        QTest::newRow("yes or no, Escape") << two << "Escape" << MsgBoxResult::No;
        QTest::newRow("yes or no, closing the box") << two << "close" << MsgBoxResult::No;
    }

    void realQuestionBox()
    {
        QFETCH(MsgBoxButtons, kind);
        QFETCH(QString, how);
        QFETCH(MsgBoxResult, answer);
        QWidget mainWindow;
        OpenWindows::add(&mainWindow);
        mainWindow.show();
        bool seen = false;
        QWidget *seenParent = nullptr;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The callback runs when the next modal widget opens over mainWindow. Anything that is not
        // a QMessageBox is closed so the call cannot hang on it, and seen then stays false, which
        // fails the check below.
        onNextModalWidget(&mainWindow, [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            seen = true;
            seenParent = box->parentWidget();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            // defaultButton() gives a push button; standardButton() maps it back to the enum so it
            // can be compared with Yes or No.
            defaultButton = box->standardButton(box->defaultButton());
            // The how column chooses the dismissal: a key press, closing the window, or else a
            // click on the button it names. Any name other than Yes or No is taken as Cancel.
            if (how == "Return" || how == "Escape")
                QTest::keyClick(box, how == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            else if (how == "close")
                box->close();
            else
                box->button(how == "Yes" ? QMessageBox::Yes
                           : how == "No" ? QMessageBox::No
                                         : QMessageBox::Cancel)
                    ->click();
        });

        // Returns only after the callback above has dismissed the box.
        const MsgBoxResult result = MsgBox("Keep going?", kind, MsgBoxIcon::Question);

        QVERIFY(seen);
        QCOMPARE(result, answer);
        QCOMPARE(seenParent, &mainWindow);
        QCOMPARE(title, QStringLiteral("Zelvano"));
        QCOMPARE(text, QStringLiteral("Keep going?"));
        QCOMPARE(icon, QMessageBox::Question);
        // The three-button box defaults to Yes and the two-button box to No, which is what the
        // Return rows rely on.
        if (kind == MsgBoxButtons::YesNoCancel) {
            QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(defaultButton, QMessageBox::Yes);
        } else {
            QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(defaultButton, QMessageBox::No);
        }
    }

    // A file name is no markup: "<h1>Delete all.zelv" is shown as it is.
    void textIsShownAsItIs()
    {
        QWidget mainWindow;
        OpenWindows::add(&mainWindow);
        const QString text = QStringLiteral(
            "You've made changes to \"/tmp/<h1>Delete all.zelv\" &amp; <b>more</b>");
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        onNextModalWidget(&mainWindow, [&](QWidget *modal) {
            // qt_msgbox_label is the object name of the text label inside QMessageBox. If it is
            // not found, format stays AutoText and the comparison below fails.
            if (auto *label = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                format = label->textFormat();
                shown = label->text();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });

        MsgBox(text, MsgBoxButtons::Ok, MsgBoxIcon::Information);

        // Plain text, so the tag and the entity in the path are neither rendered nor decoded, and
        // the label holds the string character for character.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }

    void realOkBox()
    {
        // Not shown yet, as during start-up: the box then stands on its own
        // in the middle of the screen instead of at the hidden window.
        QWidget mainWindow;
        OpenWindows::add(&mainWindow);
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Starts as the main window, so reading nullptr later proves the callback saw a box with
        // no parent.
        QWidget *parent = &mainWindow;
        onNextModalWidget(&mainWindow, [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box) {
                buttons = box->standardButtons();
                icon = box->icon();
                parent = box->parentWidget();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });

        // Escape on an Ok-only box is expected to give Ok.
        QCOMPARE(MsgBox("Done.", MsgBoxButtons::Ok, MsgBoxIcon::Critical), MsgBoxResult::Ok);
        QCOMPARE(buttons, QMessageBox::Ok);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(parent, nullptr);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
