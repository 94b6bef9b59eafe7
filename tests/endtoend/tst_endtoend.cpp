/*
 * Runs the real program and checks it as a user would. Each test starts it, finds its main window
 * and drives it with keys and clicks through Desktop. It then judges the result by screenshots,
 * window properties, saved files or, with SoundServer, recorded sound. TableView turns a
 * screenshot into the table's top edge and the card rectangles, which the clicks and colour checks
 * then use. Helpers open menus and dialogs by their access keys and wait for the resulting windows
 * by title.
 */
#include "Desktop.h"
#include "SoundServer.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QRgb TableGreen = qRgb(0, 128, 0);
const QRgb RingGreen = qRgb(0, 255, 0);
// Twips become pixels by dividing by 15: 360 twips are 24 pixels and 300 twips are 20.
constexpr int TwipsPerPixel = 15;
// Card sizes in screen pixels.
constexpr int CardWidth = 129;
constexpr int CardHeight = 200;

// What a user sees of the main window: the green table and the cards on it.
struct TableView
{
    QImage screen;
    // The window's inner area at the time of the look.
    QRect window;
    int tableTop = -1; // screen row where the green table begins
    QVector<QRect> cards; // screen rectangles, left to right

    // Reads only the screen, so the window must be visible and uncovered when this is called.
    static TableView look(qulonglong window)
    {
        TableView view;
        view.window = Desktop::windowGeometry(window);
        view.screen = Desktop::grabScreen();
        // Searches a column 2 pixels inside the left edge, from the top down, for the first pixel
        // of exactly the table's green.
        const int x = view.window.left() + 2;
        for (int y = view.window.top(); y < view.window.bottom(); ++y) {
            if (view.screen.pixel(x, y) == TableGreen) {
                view.tableTop = y;
                break;
            }
        }
        // With no green found, tableTop stays -1 and cards stays empty.
        if (view.tableTop < 0)
            return view;
        // Cards stand 360 twips below the table's top edge; find them along
        // their middle row as runs of anything but the table's green.
        const int cardTop = view.tableTop + 360 / TwipsPerPixel;
        const int row = cardTop + CardHeight / 2;
        int runStart = -1;
        // Runs one pixel past the right edge, which counts as green, so a card touching the edge
        // still closes its run.
        for (int px = view.window.left(); px <= view.window.right() + 1; ++px) {
            const bool green = px > view.window.right() || view.screen.pixel(px, row) == TableGreen;
            if (!green && runStart < 0)
                runStart = px;
            if (green && runStart >= 0) {
                // Runs narrower than CardWidth - 2 = 127 pixels are dropped: non-green from 60 to
                // 188 with green at 189 is 129 wide and becomes the card 60,cardTop 129x200.
                if (px - runStart >= CardWidth - 2)
                    view.cards.append(QRect(runStart, cardTop, px - runStart, CardHeight));
                runStart = -1;
            }
        }
        return view;
    }

    QRgb at(const QRect &card, int x, int y) const
    {
        // x and y are offsets inside the card and are not bounds-checked.
        return screen.pixel(card.left() + x, card.top() + y);
    }

    // The target picture: a white hole in a pure green ring.
    bool showsTarget(int index) const
    {
        const QRect &card = cards.at(index);
        // (64, 99) lies near the middle of the card, and 32 pixels to either side fall on the
        // ring.
        return at(card, 64, 99) == qRgb(255, 255, 255) && at(card, 64 + 32, 99) == RingGreen
            && at(card, 64 - 32, 99) == RingGreen;
    }

    // Curved corners let the table's green through.
    bool greenCorners(int index) const
    {
        const QRect &card = cards.at(index);
        // All four corner pixels must be exactly the table's green.
        return at(card, 0, 0) == TableGreen && at(card, CardWidth - 1, 0) == TableGreen
            && at(card, 0, CardHeight - 1) == TableGreen
            && at(card, CardWidth - 1, CardHeight - 1) == TableGreen;
    }
};

void clickCard(const TableView &view, int index)
{
    Desktop::clickAt(view.cards.at(index).center());
}

// Waits until the program shows a window whose title contains `title`; the
// window manager gives it the keyboard.
qulonglong waitForWindow(RunningProgram &program, const QString &title)
{
    // Like RunningProgram::mainWindow, for any title.
    const qulonglong window = Desktop::findWindow(program.pid(), title, 10000);
    if (window)
        Desktop::waitForFocus(window);
    return window;
}

// Options, Number of Cards...: the dialog, once it is up (0 when it is not).
qulonglong openNumberOfCards(RunningProgram &program)
{
    // Alt+O opens Options, and N picks Number of Cards.
    Desktop::menuCommand(program.pid(), QStringLiteral("o"), QStringLiteral("n"));
    return waitForWindow(program, QStringLiteral("Choose Number of Cards"));
}

// The window, frame included, stands in the middle of the screen's width
// (to the half pixel that an odd width leaves).
bool centredAcross(const QRect &frame)
{
    const int leftMargin = frame.left();
    // Margins run from screen column 0 to the frame's left edge and from its right edge to the
    // screen's last column: on a 1024-wide screen, a frame at 100 that is 823 wide ends at 922,
    // leaving 101 on the right against 100 on the left, within 1.
    const int rightMargin = Desktop::screenGeometry().width() - 1 - frame.right();
    return qAbs(leftMargin - rightMargin) <= 1;
}

QString describe(const QRect &rect)
{
    // Compared as text, so a failing QCOMPARE prints both rectangles.
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The guesses a saved document holds, saved under `path` by the menu.
int savedGuesses(RunningProgram &program, const QString &path)
{
    Desktop::menuCommand(program.pid(), QStringLiteral("f"), QStringLiteral("s"));
    if (!waitForWindow(program, QStringLiteral("Save File As")))
        return -1;
    Desktop::typeText(path);
    Desktop::key(QStringLiteral("Return"));
    // Saved once the title names the file.
    if (!Desktop::findWindow(
            program.pid(), QFileInfo(path).fileName() + QStringLiteral(" - Zelvano"), 5000))
        return -1;
    // One line per guess, so the newline count is the number of guesses; -1 means the dialog or
    // the new title never came.
    return int(TestFiles::read(path).count('\n'));
}

} // namespace

// Each private slot is one test case, run in the order declared.
class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithAnUntitledDocumentAndTwoCards();
    void playAndSaveRecordsEveryClick();
    void aFileNamedOnTheCommandLineIsKeptAndExtended();
    void numberOfCardsByKeyboard();
    void closingWithUnsavedChangesAsks();
    void anUnreadableFileIsReportedAndLeftAlone();
    void helpWindowsCloseWithEnterAndEsc();
    void maximiseAndFullScreenLeaveTheSize_data();
    void maximiseAndFullScreenLeaveTheSize();
    void aDragStopsAtTheRowsWidth();
    void theRevealLastsThreeQuartersOfASecond();
    void numberOfCardsTitleBar();
    void aHeldDigitKeyIsOneGuess();
    void everyHitSoundsThroughTheSoundServer();
};

void EndToEndTest::startsWithAnUntitledDocumentAndTwoCards()
{
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    // A fresh program names its document "My Statistics1".
    QCOMPARE(Desktop::windowTitle(window), QStringLiteral("My Statistics1 - Zelvano"));
    const TableView view = TableView::look(window);
    QVERIFY(view.tableTop >= 0);
    QCOMPARE(view.cards.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(view.cards.at(i).width(), CardWidth);
        QVERIFY(view.greenCorners(i));
        QVERIFY(!view.showsTarget(i));
    }
    // The row is centred in the window, and the window on the screen.
    const int leftMargin = view.cards.first().left() - view.window.left();
    const int rightMargin = view.window.right() - view.cards.last().right();
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
        qPrintable(QStringLiteral("%1 %2").arg(leftMargin).arg(rightMargin)));
    // The gap between the two cards, counted in green pixels, must be 300 twips, that is 20
    // pixels.
    QCOMPARE(view.cards.at(1).left() - view.cards.at(0).right() - 1, 300 / TwipsPerPixel);
    const QRect frame = Desktop::frameGeometry(window);
    QVERIFY2(centredAcross(frame), qPrintable(describe(frame)));
}

void EndToEndTest::playAndSaveRecordsEveryClick()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("played.zelv"));
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const TableView start = TableView::look(window);
    QCOMPARE(start.cards.size(), 2);

    QVector<int> clicked;
    QVector<bool> ringShown;
    for (int turn = 0; turn < 12; ++turn) {
        // Turns 0, 3, 6 and 9 click the second card and the rest the first: 4 and 8 clicks.
        const int card = turn % 3 == 0 ? 1 : 0;
        clickCard(start, card);
        // 150 ms for the card to turn before the look.
        QTest::qWait(150);
        const TableView after = TableView::look(window);
        // The file numbers cards from 1.
        clicked.append(card + 1);
        ringShown.append(after.showsTarget(card));
        // The reveal ends: every card face down again.
        QTRY_VERIFY_WITH_TIMEOUT(
            !TableView::look(window).showsTarget(0) && !TableView::look(window).showsTarget(1),
            5000);
    }

    Desktop::menuCommand(program.pid(), QStringLiteral("f"), QStringLiteral("s"));
    QVERIFY(waitForWindow(program, QStringLiteral("Save File As")));
    Desktop::typeText(path);
    Desktop::key(QStringLiteral("Return"));
    // The file is read only once the title names it.
    QTRY_COMPARE_WITH_TIMEOUT(
        Desktop::windowTitle(window), QStringLiteral("played.zelv - Zelvano"), 5000);

    const QList<QByteArray> lines = TestFiles::read(path).split('\n');
    // Twelve lines ending in CR LF, split at '\n', give 13 parts, the last of them empty.
    QCOMPARE(lines.size(), clicked.size() + 1); // the last CR LF ends the last line
    for (int i = 0; i < clicked.size(); ++i) {
        QVERIFY(lines.at(i).endsWith('\r'));
        // With the '\r' chopped off, the first field is the clicked card, and the two fields must
        // be equal exactly when the ring showed.
        const QList<QByteArray> fields = lines.at(i).chopped(1).split(',');
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.at(0).toInt(), clicked.at(i));
        QCOMPARE(fields.at(0) == fields.at(1), bool(ringShown.at(i)));
    }
}

void EndToEndTest::aFileNamedOnTheCommandLineIsKeptAndExtended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my week.zelv"));
    const QByteArray old("2,2\r\n1,3\r\n3,3\r\n");
    QVERIFY(TestFiles::write(path, old));
    // Blanks in the path need no quotes: the arguments are one path.
    RunningProgram program(path.split(QLatin1Char(' ')));
    const qulonglong window = program.mainWindow(QStringLiteral("my week.zelv - Zelvano"));
    QVERIFY(window);
    const TableView view = TableView::look(window);
    QCOMPARE(view.cards.size(), 2);
    // Three clicks, on the first, second and first card again.
    for (int turn = 0; turn < 3; ++turn)
        clickCard(view, turn % 2);
    Desktop::menuCommand(program.pid(), QStringLiteral("f"), QStringLiteral("s"));
    // The document already has a name, so Alt+F, S saves at once; the test waits for the file to
    // grow.
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::read(path).size() > old.size(), 5000);
    QVERIFY(TestFiles::read(path).startsWith(old));
    // The three old lines plus the three new ones.
    QCOMPARE(TestFiles::read(path).count('\n'), 6);
    // No Save As dialog may appear within half a second.
    QVERIFY(!Desktop::findWindow(program.pid(), QStringLiteral("Save File As"), 500));
}

void EndToEndTest::numberOfCardsByKeyboard()
{
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);

    QVERIFY(openNumberOfCards(program));
    // Three steps down, then Return, must give five cards.
    Desktop::key(QStringLiteral("Down Down Down Return"));
    QTRY_COMPARE_WITH_TIMEOUT(TableView::look(window).cards.size(), 5, 5000);
    // Widened, then centred again.
    QTRY_COMPARE_WITH_TIMEOUT(
        Desktop::frameGeometry(window).width(), qRound(12175.0 / TwipsPerPixel), 5000);
    // The frame must first reach 12175 / 15 = 811.67, rounded to 812 pixels, and then stand
    // centred.
    QTRY_VERIFY2_WITH_TIMEOUT(centredAcross(Desktop::frameGeometry(window)),
        qPrintable(describe(Desktop::frameGeometry(window))), 5000);
    const TableView five = TableView::look(window);
    for (int i = 0; i < 5; ++i)
        QVERIFY(five.greenCorners(i));

    QVERIFY(openNumberOfCards(program));
    Desktop::key(QStringLiteral("Up Up Up Return"));
    QTRY_COMPARE_WITH_TIMEOUT(TableView::look(window).cards.size(), 2, 5000);
    // Going back to two cards keeps the five-card width.
    QCOMPARE(TableView::look(window).window.width(), five.window.width());
}

void EndToEndTest::closingWithUnsavedChangesAsks()
{
    QTemporaryDir dir;
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    // One click makes an unsaved change.
    clickCard(TableView::look(window), 0);

    // Alt+F, X asks to exit.
    Desktop::menuCommand(program.pid(), QStringLiteral("f"), QStringLiteral("x"));
    QVERIFY(waitForWindow(program, QStringLiteral("Zelvano")) != window
        || Desktop::findWindow(program.pid(), QStringLiteral("Zelvano")));
    Desktop::key(QStringLiteral("Escape")); // Cancel
    QVERIFY(Desktop::waitForFocus(window)); // the question is gone
    QVERIFY(Desktop::windowVisible(window));

    Desktop::menuCommand(program.pid(), QStringLiteral("f"), QStringLiteral("x"));
    QTRY_VERIFY_WITH_TIMEOUT(
        Desktop::focusedWindow() != window, 5000); // the question has the keyboard
    // Alt+N answers No, so the program ends without saving.
    Desktop::key(QStringLiteral("alt+n")); // No
    QVERIFY(program.waitForExit());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void EndToEndTest::anUnreadableFileIsReportedAndLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.zelv"));
    // The second line has ';' where the first has ','.
    const QByteArray broken("1,1\r\n2;2\r\n");
    QVERIFY(TestFiles::write(path, broken));
    RunningProgram program({path});
    // Each search waits only 100 ms, and QTRY repeats it for up to 10 s; any window whose title
    // contains "Zelvano" counts.
    QTRY_VERIFY_WITH_TIMEOUT(
        Desktop::findWindow(program.pid(), QStringLiteral("Zelvano"), 100), 10000);
    QVERIFY(Desktop::waitForFocus(Desktop::findWindow(program.pid(), QStringLiteral("Zelvano"))));
    Desktop::key(QStringLiteral("Return")); // the message box's OK
    // After OK the program must show an untitled document and leave the file byte for byte as it
    // was.
    const qulonglong window = program.mainWindow(QStringLiteral("My Statistics1 - Zelvano"));
    QVERIFY(window);
    QCOMPARE(TestFiles::read(path), broken);
}

void EndToEndTest::helpWindowsCloseWithEnterAndEsc()
{
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    // Only the main window shows; later screenshots are compared against this one.
    const QImage before = TableView::look(window).screen;

    for (const QString &item : {QStringLiteral("i"), QStringLiteral("a")}) {
        for (const QString &closeKey : {QStringLiteral("Return"), QStringLiteral("Escape")}) {
            Desktop::menuCommand(program.pid(), QStringLiteral("h"), item);
            // A changed screen shows that the window has opened, and the same screen again shows
            // that it has closed.
            QTRY_VERIFY_WITH_TIMEOUT(Desktop::grabScreen() != before, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(
                Desktop::focusedWindow() != window, 5000); // the help window has the keyboard
            Desktop::key(closeKey);
            QTRY_VERIFY_WITH_TIMEOUT(Desktop::grabScreen() == before, 5000);
        }
    }
    QVERIFY(Desktop::windowVisible(window));
}

void EndToEndTest::maximiseAndFullScreenLeaveTheSize_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("maximise from another program")
        << QStringLiteral("add,maximized_vert,maximized_horz");
    QTest::newRow("full screen from another program") << QStringLiteral("add,fullscreen");
    // An empty request stands for a double click on the title bar instead of a wmctrl state
    // change.
    QTest::newRow("double click on the title bar") << QString();
}

void EndToEndTest::maximiseAndFullScreenLeaveTheSize()
{
    QFETCH(QString, request);
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QString id = QString::number(window);
    // Off the centre first, so the centring afterwards shows.
    Desktop::run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-e"),
            QStringLiteral("0,40,60,-1,-1")});
    // wmctrl's "0,40,60,-1,-1" means default gravity, x 40, y 60, size unchanged; the test waits
    // until the frame's left edge is below 100.
    QTRY_VERIFY_WITH_TIMEOUT(Desktop::frameGeometry(window).left() < 100, 5000);
    // 300 ms for the move to settle before the reference frame is taken.
    QTest::qWait(300);
    const QRect before = Desktop::frameGeometry(window);

    if (request.isEmpty()) {
        // 100 pixels into the frame and 8 above the inner area lands in the title bar.
        const QPoint titleBar(before.left() + 100, Desktop::windowGeometry(window).top() - 8);
        // Two clicks 80 ms apart make a double click.
        Desktop::xdotool({QStringLiteral("mousemove"), QString::number(titleBar.x()),
            QString::number(titleBar.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
            QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
            QStringLiteral("1")});
    } else {
        // -b add,... asks the window manager to set those states.
        Desktop::run(QStringLiteral("wmctrl"),
            {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"), request});
    }
    QTest::qWait(1000); // the window manager's change and the window's answer
    const QString state = Desktop::property(window, QStringLiteral("_NET_WM_STATE"));
    // Neither state may remain, and the frame must stand exactly where it was.
    QVERIFY2(
        !state.contains(QLatin1String("MAXIMIZED")) && !state.contains(QLatin1String("FULLSCREEN")),
        qPrintable(state));
    QCOMPARE(describe(Desktop::frameGeometry(window)), describe(before));

    // A change to three cards must still centre the window, which the earlier move off centre
    // makes visible.
    QVERIFY(openNumberOfCards(program));
    Desktop::key(QStringLiteral("Down Return"));
    QTRY_COMPARE_WITH_TIMEOUT(TableView::look(window).cards.size(), 3, 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(centredAcross(Desktop::frameGeometry(window)),
        qPrintable(describe(Desktop::frameGeometry(window))), 5000);
}

void EndToEndTest::aDragStopsAtTheRowsWidth()
{
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QRect start = Desktop::frameGeometry(window);
    // The frame's lower right corner, dragged far to the left and held there.
    const QPoint corner = start.bottomRight() - QPoint(1, 2);
    Desktop::xdotool({QStringLiteral("mousemove"), QString::number(corner.x()),
        QString::number(corner.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
    // Five steps of 60 pixels, 100 ms apart, 300 pixels in all, with the button held down.
    for (int step = 1; step <= 5; ++step) {
        QTest::qWait(100);
        Desktop::xdotool({QStringLiteral("mousemove"), QString::number(corner.x() - 60 * step),
            QString::number(corner.y())});
    }
    QTest::qWait(500);
    // 5470 / 15 = 364.67, rounded to 365 pixels.
    const int minimumWidth = qRound(5470.0 / TwipsPerPixel); // two cards, frame included
    const QRect held = Desktop::frameGeometry(window);
    const TableView view = TableView::look(window);
    // Measured while the button is held and released afterwards; 300 ms later the width must still
    // be the minimum.
    Desktop::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QCOMPARE(held.width(), minimumWidth);
    QCOMPARE(view.cards.size(), 2);
    for (const QRect &card : view.cards)
        QCOMPARE(card.width(), CardWidth);
    QTest::qWait(300);
    QCOMPARE(Desktop::frameGeometry(window).width(), minimumWidth);
}

void EndToEndTest::theRevealLastsThreeQuartersOfASecond()
{
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const TableView view = TableView::look(window);
    QCOMPARE(view.cards.size(), 2);
    // A point on the ring of the target picture, on card 1.
    const QPoint ring = view.cards.first().topLeft() + QPoint(64 + 32, 99);
    const auto ringShown = [&] { return Desktop::pixelAt(ring) == RingGreen; };

    // Card 1 until it is the target; the ring is timed from the first look
    // that shows it to the first that does not.
    for (int attempt = 0; attempt < 30; ++attempt) {
        // Started without waiting, so that the polling below begins at once.
        QProcess click;
        click.start(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(view.cards.first().center().x()),
                QString::number(view.cards.first().center().y()), QStringLiteral("click"),
                QStringLiteral("1")});
        QElapsedTimer clock;
        clock.start();
        // Busy loops without qWait, reading one pixel per look, keep the timing close to the
        // screen; a ring not seen within 1 s means the card was not the target.
        while (!ringShown() && clock.elapsed() < 1000) { }
        if (!ringShown()) {
            click.waitForFinished();
            continue; // a miss
        }
        clock.restart();
        // Timed from the first look showing the ring to the first without it, capped at 3 s; 750
        // ms plus or minus 10 passes.
        while (ringShown() && clock.elapsed() < 3000) { }
        const qint64 shown = clock.elapsed();
        click.waitForFinished();
        QVERIFY2(qAbs(shown - 750) <= 10,
            qPrintable(QStringLiteral("the ring showed for %1 ms").arg(shown)));
        return;
    }
    QFAIL("30 clicks on card 1 and never a hit");
}

void EndToEndTest::numberOfCardsTitleBar()
{
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);

    const qulonglong dialog = openNumberOfCards(program);
    QVERIFY(dialog);
    QVERIFY(
        Desktop::property(dialog, QStringLiteral("_NET_WM_WINDOW_TYPE"))
            .startsWith(QLatin1String("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG")));
    // xprop shows the transient parent as "window id # 0x..."; the hexadecimal number after '#'
    // must be the main window's id.
    QCOMPARE(Desktop::property(dialog, QStringLiteral("WM_TRANSIENT_FOR"))
                 .section(QLatin1Char('#'), 1)
                 .trimmed()
                 .toULongLong(nullptr, 16),
        window);
    // xprop prints '=' only for a property that is set, so no '=' means the dialog carries no
    // icon.
    QVERIFY(!Desktop::property(dialog, QStringLiteral("_NET_WM_ICON")).contains(QLatin1Char('=')));
    QVERIFY(Desktop::property(dialog, QStringLiteral("_NET_WM_STATE"))
                .contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
    // Flags, functions, decorations: the window may be moved, not resized,
    // minimised, maximised or closed from the title bar, which shows a
    // border and the caption without menu or buttons.
    const QStringList motif = Desktop::property(dialog, QStringLiteral("_MOTIF_WM_HINTS"))
                                  .section(QLatin1Char('='), 1)
                                  .split(QLatin1Char(','));
    // Motif hints have five fields; the first three are checked.
    QCOMPARE(motif.size(), 5);
    const auto field = [&](int i) { return motif.at(i).trimmed().toUInt(nullptr, 16); };
    // Flags 0x3: both the functions (1) and decorations (2) fields apply; functions 0x4: move
    // only; decorations 0xa: border (2) plus title (8).
    QCOMPARE(field(0), 0x3u);
    QCOMPARE(field(1), 0x4u);
    QCOMPARE(field(2), 0xau);

    // A window manager that minimises it anyway gets it back at once, and
    // the main window with it.
    Desktop::xdotool({QStringLiteral("windowminimize"), QString::number(dialog)});
    // A second for the window manager and the program to act before both windows are checked.
    QTest::qWait(1000);
    QVERIFY(Desktop::windowVisible(dialog));
    QVERIFY(Desktop::windowVisible(window));

    // Closed by the window manager it is cancelled; shown again, it opens
    // where it was.
    const QRect first = Desktop::frameGeometry(dialog);
    // Down twice changes the selection, which the close must not apply.
    Desktop::key(QStringLiteral("Down Down"));
    // wmctrl -c closes the dialog the way its close button would.
    Desktop::run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(dialog)});
    QTRY_VERIFY_WITH_TIMEOUT(!Desktop::windowVisible(dialog), 5000);
    QTest::qWait(300);
    // Still two cards: closing cancelled the change.
    QCOMPARE(TableView::look(window).cards.size(), 2);
    const qulonglong again = openNumberOfCards(program);
    QVERIFY(again);
    // Opened again, the dialog must stand exactly where it was.
    QCOMPARE(describe(Desktop::frameGeometry(again)), describe(first));
    Desktop::key(QStringLiteral("Escape"));
}

void EndToEndTest::aHeldDigitKeyIsOneGuess()
{
    QTemporaryDir dir;
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    // Held long enough for the keyboard to repeat it many times.
    Desktop::xdotool({QStringLiteral("keydown"), QStringLiteral("1")});
    QTest::qWait(1500);
    Desktop::xdotool({QStringLiteral("keyup"), QStringLiteral("1")});
    // Saving must show exactly one guess in the file.
    QCOMPARE(savedGuesses(program, dir.filePath(QStringLiteral("held.zelv"))), 1);
}

void EndToEndTest::everyHitSoundsThroughTheSoundServer()
{
    SoundServer sound;
    // Without a working sound server the test is skipped rather than failed.
    if (const QString failure = sound.start(); !failure.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no sound server: ") + failure));
    // Started after start() has set PULSE_SERVER, so the program plays into the null sink.
    RunningProgram program;
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const TableView start = TableView::look(window);
    QCOMPARE(start.cards.size(), 2);

    // Clicks a second apart, so that each hit's sound has ended and the
    // reveal is over before the next click; on until both kinds were seen.
    QVector<qint64> hitClicks;
    QVector<qint64> missClicks;
    // At most 40 turns, ending early once there are 4 hits and 4 misses.
    for (int turn = 0; turn < 40 && (hitClicks.size() < 4 || missClicks.size() < 4); ++turn) {
        // Read before the click, on the recording's clock.
        const qint64 clickedAt = sound.recordedSamples();
        clickCard(start, turn % 2);
        // After 150 ms, whether the ring shows decides between hit and miss.
        QTest::qWait(150);
        (TableView::look(window).showsTarget(turn % 2) ? hitClicks : missClicks).append(clickedAt);
        // With the 150 ms above, the next click comes about 1.2 s later.
        QTest::qWait(1050);
    }
    QVERIFY(hitClicks.size() >= 4 && missClicks.size() >= 4);

    // Only hit times are passed: each hit must sound once, and a miss that made a sound would make
    // the counts differ.
    const QString mismatch = sound.mismatchWith(hitClicks);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// QTEST_MAIN creates the GUI application object that QGuiApplication::primaryScreen() in Desktop
// needs.
QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
