/*
 * Tests the NumberOfCards dialog, where the user picks a count of 2 to 5 with option buttons and
 * sees the odds of each count. The caller sets a count with SetValue, runs exec, and reads OK()
 * and Value() afterwards. Most tests run the dialog through runModal, act on the shown dialog in a
 * callback, and end it with one of the Ending ways. The tests cover the result for each way of
 * leaving, counts out of range, the odds text, the state kept between shows on one object, the
 * window flags and fixed size, layout with other fonts, tab order and arrow keys.
 */
#include "dialogs/NumberOfCards.h"

#include "ModalWidget.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// How the user ends a show.
enum class Ending { ClickOK, ClickCancel, Enter, Escape, Close, WindowSystemClose };

// Indexes 2 to 5 match the object names opt_Count2 to opt_Count5, the same as the counts they
// offer.
QRadioButton *option(const QWidget &dialog, int index)
{
    return dialog.findChild<QRadioButton *>(QStringLiteral("opt_Count%1").arg(index));
}

QPushButton *button(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QString oddsText(const QWidget &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("lbl_Odds"))->text();
}

// The index of the one selected option, 0 when none or several are selected.
int selectedOption(const QWidget &dialog)
{
    // Starts at 0. The first checked option stores its index, and a second one turns the value
    // into -1, which stays -1 after that. For example, with 3 and 5 both checked the value goes 3,
    // then -1, and qMax turns it into 0.
    int selected = 0;
    for (int index = 2; index <= 5; ++index) {
        if (option(dialog, index)->isChecked())
            selected = selected ? -1 : index;
    }
    return qMax(selected, 0);
}

// Close calls close() as the program would, and WindowSystemClose uses the helper's window-system
// route. The tests expect different results from the two.
void end(QWidget &dialog, Ending ending)
{
    switch (ending) {
    case Ending::ClickOK:
        button(dialog, "cmd_OK")->click();
        break;
    case Ending::ClickCancel:
        button(dialog, "cmd_Cancel")->click();
        break;
    case Ending::Enter:
        press(dialog, Qt::Key_Return);
        break;
    case Ending::Escape:
        press(dialog, Qt::Key_Escape);
        break;
    case Ending::Close:
        dialog.close();
        break;
    case Ending::WindowSystemClose:
        closeFromWindowSystem(dialog);
        break;
    }
}
} // namespace

Q_DECLARE_METATYPE(Ending)

class NumberOfCardsTest : public QObject
{
    Q_OBJECT

private slots:
    void protocol_data();
    void protocol();
    void oddsOfEachCount_data();
    void oddsOfEachCount();
    void arrowKeysStartFromTheCountInPlay_data();
    void arrowKeysStartFromTheCountInPlay();
    void keepsItsStateBetweenShows();
    void countAboveFiveSelectsNothing_data();
    void countAboveFiveSelectsNothing();
    void windowHasCaptionOnlyAndFixedSize();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void tabOrder();
};

void NumberOfCardsTest::protocol_data()
{
    // Each row gives the starting value, the options clicked in order, how the show ends, and then
    // the expected OK(), Value() and odds text.
    QTest::addColumn<quint8>("value");
    QTest::addColumn<QList<int>>("selections");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint8>("chosen");
    QTest::addColumn<QString>("odds");

    // Named quint8 constants make each streamed value match its quint8 column. A plain literal
    // would be an int, and QTest rejects data whose type does not match the column.
    const quint8 two = 2, three = 3, four = 4, five = 5;
    // A starting value below 2 comes back as 2, as the Cancel and Escape rows show too.
    QTest::newRow("0 raised to 2, OK")
        << quint8(0) << QList<int>() << Ending::ClickOK << true << two << "50%";
    QTest::newRow("1 raised to 2, Cancel")
        << quint8(1) << QList<int>() << Ending::ClickCancel << false << two << "50%";
    QTest::newRow("2, OK") << two << QList<int>() << Ending::ClickOK << true << two << "50%";
    QTest::newRow("5 kept, OK") << five << QList<int>() << Ending::ClickOK << true << five << "20%";
    // Cancel still leaves the clicked 4 in Value(). Only OK() tells the caller whether to use it.
    QTest::newRow("select 4, Cancel")
        << two << QList<int> {4} << Ending::ClickCancel << false << four << "25%";
    QTest::newRow("select 5, Enter")
        << two << QList<int> {5} << Ending::Enter << true << five << "20%";
    QTest::newRow("select 3 then 4, OK")
        << five << QList<int> {3, 4} << Ending::ClickOK << true << four << "25%";
    QTest::newRow("Esc at once") << three << QList<int>() << Ending::Escape << false << three
                                 << "33%";
    QTest::newRow("Esc at once, 0 raised")
        << quint8(0) << QList<int>() << Ending::Escape << false << two << "50%";
    QTest::newRow("Enter at once")
        << four << QList<int>() << Ending::Enter << true << four << "25%";
    QTest::newRow("select 3, closed by the program")
        << four << QList<int> {3} << Ending::Close << false << three << "33%";
    QTest::newRow("closed by the window system")
        << five << QList<int>() << Ending::WindowSystemClose << false << five << "20%";
}

void NumberOfCardsTest::protocol()
{
    QFETCH(quint8, value);
    QFETCH(QList<int>, selections);
    QFETCH(Ending, ending);
    QFETCH(bool, ok);
    QFETCH(quint8, chosen);
    QFETCH(QString, odds);

    // The dialog has no parent, so it is deleted by hand at the end. The QPointer shows whether
    // anything deleted it first.
    QPointer<NumberOfCards> dialog = new NumberOfCards;
    dialog->SetValue(value);
    const bool closed = runModal([&] { dialog->exec(); },
        [&](QWidget &shown) {
            for (int index : selections)
                option(shown, index)->click();
            end(shown, ending);
        });
    QVERIFY(closed);
    QCOMPARE(dialog->OK(), ok);
    QCOMPARE(dialog->Value(), chosen);
    // After closing, the checked option must agree with Value(), and no other option may be
    // checked as well.
    QCOMPARE(selectedOption(*dialog), int(chosen));
    QCOMPARE(oddsText(*dialog), odds);

    // It was only hidden, whatever way it was closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    QVERIFY(dialog->isHidden());
    delete dialog;
}

void NumberOfCardsTest::oddsOfEachCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("odds");
    QTest::newRow("2") << 2 << "50%";
    QTest::newRow("3") << 3 << "33%";
    QTest::newRow("4") << 4 << "25%";
    QTest::newRow("5") << 5 << "20%";
}

void NumberOfCardsTest::oddsOfEachCount()
{
    QFETCH(int, count);
    QFETCH(QString, odds);

    // Start from another count, so the user's selection is what writes the text.
    NumberOfCards dialog;
    // Starts from a different count (5 when testing 2, otherwise 2), so the odds text must come
    // from the click and not from SetValue.
    dialog.SetValue(count == 2 ? 5 : 2);
    QString shownOdds;
    QString spokenOdds;
    QVERIFY(runModal([&] { dialog.exec(); },
        [&](QWidget &shown) {
            // A screen reader speaks the option's odds before it is selected.
            spokenOdds = QAccessible::queryAccessibleInterface(option(shown, count))
                             ->text(QAccessible::Description);
            option(shown, count)->click();
            shownOdds = oddsText(shown);
            end(shown, Ending::ClickCancel);
        }));
    QCOMPARE(shownOdds, odds);
    // For example, count 3 must be described as "3 cards: 33% chance per try".
    QCOMPARE(spokenOdds, QStringLiteral("%1 cards: %2 chance per try").arg(count).arg(odds));
}

void NumberOfCardsTest::keepsItsStateBetweenShows()
{
    NumberOfCards dialog;
    int selectedWhileShown = 0;
    QString oddsWhileShown;
    // Sets the value, then records the selection and odds as first shown, before any click. A
    // selection of 0 clicks nothing.
    const auto show = [&](quint8 value, int selection, Ending ending) {
        dialog.SetValue(value);
        return runModal([&] { dialog.exec(); },
            [&](QWidget &shown) {
                selectedWhileShown = selectedOption(shown);
                oddsWhileShown = oddsText(shown);
                if (selection)
                    option(shown, selection)->click();
                end(shown, ending);
            });
    };

    // Cancel after picking 4 leaves OK() false and Value() at 4.
    QVERIFY(show(2, 4, Ending::ClickCancel));
    QCOMPARE(dialog.OK(), false);
    QCOMPARE(dialog.Value(), quint8(4));

    // The caller keeps its count of 3: the selection follows it, not the 4.
    QVERIFY(show(3, 0, Ending::Escape));
    QCOMPARE(selectedWhileShown, 3);
    QCOMPARE(oddsWhileShown, QStringLiteral("33%"));

    QVERIFY(show(3, 0, Ending::ClickOK));
    QCOMPARE(selectedWhileShown, 3);
    QCOMPARE(oddsWhileShown, QStringLiteral("33%"));
    QCOMPARE(dialog.OK(), true);
    QCOMPARE(dialog.Value(), quint8(3));

    // Every way of leaving but OK clears OK again.
    for (Ending ending : {Ending::Escape, Ending::Close, Ending::WindowSystemClose}) {
        QVERIFY(show(3, 0, Ending::ClickOK));
        QVERIFY(show(3, 0, ending));
        QCOMPARE(dialog.OK(), false);
    }
}

void NumberOfCardsTest::countAboveFiveSelectsNothing_data()
{
    QTest::addColumn<quint8>("value");
    QTest::addColumn<int>("selection");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint8>("chosen");
    // 6 and 255 are above any option: the value is kept unless the user selects an option.
    QTest::newRow("6, OK keeps it") << quint8(6) << 0 << Ending::ClickOK << true << quint8(6);
    QTest::newRow("255, Cancel keeps it")
        << quint8(255) << 0 << Ending::ClickCancel << false << quint8(255);
    QTest::newRow("6, then 4 selected") << quint8(6) << 4 << Ending::ClickOK << true << quint8(4);
}

// The option selected at an earlier show must not stay on show for a count
// that no option offers.
void NumberOfCardsTest::countAboveFiveSelectsNothing()
{
    QFETCH(quint8, value);
    QFETCH(int, selection);
    QFETCH(Ending, ending);
    QFETCH(bool, ok);
    QFETCH(quint8, chosen);

    NumberOfCards dialog;
    // A first show ended with OK leaves opt_Count3 checked, which the next show must clear.
    dialog.SetValue(3);
    QVERIFY(runModal([&] { dialog.exec(); }, [&](QWidget &shown) { end(shown, Ending::ClickOK); }));

    dialog.SetValue(value);
    // Starts at -1, so the compare with 0 fails unless the callback really ran.
    int selectedWhileShown = -1;
    QString oddsWhileShown;
    QVERIFY(runModal([&] { dialog.exec(); },
        [&](QWidget &shown) {
            selectedWhileShown = selectedOption(shown);
            oddsWhileShown = oddsText(shown);
            if (selection)
                option(shown, selection)->click();
            end(shown, ending);
        }));
    QCOMPARE(selectedWhileShown, 0);
    QCOMPARE(oddsWhileShown, QString());
    QCOMPARE(dialog.OK(), ok);
    QCOMPARE(dialog.Value(), chosen);
}

void NumberOfCardsTest::windowHasCaptionOnlyAndFixedSize()
{
    NumberOfCards dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Number of Cards"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    // Only the title bar is wanted, so every button hint and the system menu must be absent.
    for (Qt::WindowType absent :
        {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
            Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(absent));
    // 6270 x 2295 twips.
    QCOMPARE(dialog.minimumSize(), QSize(418, 153));
    // Fixed size: 6270/15 = 418 and 2295/15 = 153 pixels.
    QCOMPARE(dialog.maximumSize(), QSize(418, 153));
}

void NumberOfCardsTest::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    // An empty family keeps the dialog's own font, and the points value is not used in that row.
    QTest::newRow("the dialog's font") << QString() << 8.0;
    QTest::newRow("a wider face") << QStringLiteral("DejaVu Sans") << 8.0;
    QTest::newRow("a wider face, larger") << QStringLiteral("DejaVu Sans") << 9.0;
}

void NumberOfCardsTest::textsFitTheirLabels()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    NumberOfCards dialog;
    if (!family.isEmpty()) {
        QFont font = dialog.font();
        font.setFamilies({family});
        font.setPointSizeF(points);
        dialog.setFont(font);
    }
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("Label1"));
    const auto *odds = dialog.findChild<QLabel *>(QStringLiteral("lbl_Odds"));
    // heightForWidth at the label's present width must fit its height, so the wrapped question is
    // not cut at the bottom.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    // The odds stay below the question, and both inside the dialog.
    QVERIFY(odds->y() > label->geometry().bottom());
    QVERIFY(dialog.rect().contains(odds->geometry()));
    // The question keeps its place whatever the font.
    QCOMPARE(label->geometry().topLeft(), QPoint(150, 29));
    for (int index = 2; index <= 5; ++index) {
        QRadioButton *button = option(dialog, index);
        // Each option must be wide enough for its own text and lie fully inside its parent.
        QVERIFY(button->sizeHint().width() <= button->width());
        QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
    }
}

void NumberOfCardsTest::tabOrder()
{
    NumberOfCards dialog;
    QStringList order;
    // Walks the focus chain from the dialog until it comes back to it, and keeps only widgets that
    // take Tab focus.
    for (QWidget *widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
    }
    QCOMPARE(order,
        QStringList(
            {"opt_Count2", "opt_Count3", "opt_Count4", "opt_Count5", "cmd_OK", "cmd_Cancel"}));
}

void NumberOfCardsTest::arrowKeysStartFromTheCountInPlay_data()
{
    QTest::addColumn<quint8>("value");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<quint8>("chosen");
    // The arrows move from the option of the count in play: 4 down gives 5, 4 up gives 3, 5 up
    // gives 4.
    QTest::newRow("4, down") << quint8(4) << Qt::Key_Down << quint8(5);
    QTest::newRow("4, up") << quint8(4) << Qt::Key_Up << quint8(3);
    QTest::newRow("5, up") << quint8(5) << Qt::Key_Up << quint8(4);
}

void NumberOfCardsTest::arrowKeysStartFromTheCountInPlay()
{
    QFETCH(quint8, value);
    QFETCH(Qt::Key, arrow);
    QFETCH(quint8, chosen);

    NumberOfCards dialog;
    dialog.SetValue(value);
    QVERIFY(runModal([&] { dialog.exec(); },
        [&](QWidget &shown) {
            // Arrow keys move among the options of the active window only.
            shown.activateWindow();
            // The key presses are only sent once the window is active, or they would be lost.
            QVERIFY(QTest::qWaitForWindowActive(&shown));
            press(shown, arrow);
            press(shown, Qt::Key_Return);
        }));
    QVERIFY(dialog.OK());
    QCOMPARE(dialog.Value(), chosen);
}

QTEST_MAIN(NumberOfCardsTest)
#include "tst_numberofcards.moc"
