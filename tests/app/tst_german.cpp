/*
 * Runs the main window in a German environment and checks the texts the user sees: menu and
 * status-bar captions, the save question with Qt's translated buttons, and the number-of-cards
 * dialog. main sets the environment and installs the translations before QTest runs the slots, so
 * every slot sees the same German setup. Each slot builds its own FrameFixture.
 */
#include "FrameFixture.h"
#include "ModalWidget.h"

#include "app/Translations.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The program as a German user starts it: LANG=de_DE.UTF-8 and the
// translations installed the way main() installs them, Qt's own included.
class GermanTest : public QObject
{
    Q_OBJECT

private slots:
    void menusAndScoreAreGerman();
    void saveQuestionHasGermanButtons();
    void numberOfCardsDialogIsGerman();
};

namespace {

// Lists a menu's entries in order, writing each separator as "-", so the expected lists also show
// where the separators fall.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

void GermanTest::menusAndScoreAreGerman()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("Meine Statistik1 - Zelvano"));
    QCOMPARE(
        actionTexts(frame.menuBar()->actions()), QStringList({"&Datei", "&Optionen", "&Hilfe"}));
    QCOMPARE(actionTexts(frame.mnu_File->actions()),
        QStringList({"&Neu", "Ö&ffnen...", "&Speichern", "Speichern &unter..", "-", "&Beenden"}));
    QCOMPARE(actionTexts(frame.mnu_Options->actions()),
        QStringList({"&Anzahl der Karten...", "Fo&rtschritt..."}));
    QCOMPARE(actionTexts(frame.mnu_Help->actions()), QStringList({"A&nleitung", "-", "&Über..."}));
    QStringList panels;
    // Captions are looked for anywhere among the status bar's labels, in any order.
    for (const QLabel *label : frame.StatusBar1->findChildren<QLabel *>())
        panels.append(label->text());
    for (const char *caption : {"Züge:", "Treffer:", "Trefferquote:", "Erwartet:"})
        QVERIFY2(panels.contains(QString::fromUtf8(caption)), caption);
}

void GermanTest::saveQuestionHasGermanButtons()
{
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    // One guess marks the document modified, so File New has to ask before it replaces the
    // document.
    QTest::mouseClick(frame.Card(1), Qt::LeftButton);
    // The document name is the title before " - ", whatever number the untitled document was
    // given.
    const QString document = frame.windowTitle().section(QStringLiteral(" - "), 0, 0);
    QVERIFY2(document.startsWith(QStringLiteral("Meine Statistik")), qPrintable(document));
    // An empty handler shows the real message box, so its button texts come from Qt's own German
    // translation.
    setMessageBoxHandler({}); // the real box, with Qt's own buttons

    QString text;
    QStringList buttons;
    // The handler runs once the widget is shown modally. Clicking Cancel keeps the document and
    // ends the modal loop, so trigger() returns. Any other modal widget is just closed so the test
    // cannot hang.
    onNextModalWidget(&frame, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box) {
            text = box->text();
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                buttons.append(box->button(button) ? box->button(button)->text() : QString());
            box->button(QMessageBox::Cancel)->click();
        } else {
            modal->close();
        }
    });
    frame.mnu_FileNew->trigger();

    QCOMPARE(text,
        QStringLiteral("Sie haben „%1“ geändert. Möchten Sie die Änderungen speichern?")
            .arg(document));
    QCOMPARE(buttons, QStringList({"&Ja", "&Nein", "Abbrechen"}));
}

void GermanTest::numberOfCardsDialogIsGerman()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QString title, group, explanation;
    QStringList buttons;
    onNextModalWidget(&frame, [&](QWidget *dialog) {
        title = dialog->windowTitle();
        // The widgets are found by object name; the test fails if a name is missing.
        group = dialog->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title();
        explanation = dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        for (const char *name : {"cmd_OK", "cmd_Cancel"})
            buttons.append(dialog->findChild<QPushButton *>(QLatin1String(name))->text());
        // Escape dismisses the dialog so that trigger() can return.
        press(*dialog, Qt::Key_Escape);
    });
    frame.mnu_OptionsNumber->trigger();

    QCOMPARE(title, QStringLiteral("Anzahl der Karten wählen"));
    QCOMPARE(group, QStringLiteral("Karten"));
    QCOMPARE(explanation,
        QStringLiteral("Bei jedem Versuch die Chance, die richtige Karte zufällig zu treffen:"));
    QCOMPARE(buttons, QStringList({"OK", "Abbrechen"}));
}

int main(int argc, char *argv[])
{
    // LANG is set before QApplication is built, so the system locale it reads is German; the
    // variables unset below take precedence over LANG and could otherwise choose another language.
    qputenv("LANG", "de_DE.UTF-8");
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    QApplication app(argc, argv);
    installTranslations(app);
    GermanTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_german.moc"
