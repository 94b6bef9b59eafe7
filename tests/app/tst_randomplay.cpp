// A long random play on a real main window: clicks and digit keys on the
// cards, the number-of-cards dialog, New, Open, Save, Save As and closing
// the window, with every question and file dialog answered at random. After
// every step the window must agree with what the play itself expects.
//
// The same seed every run, so a failure is the same wherever it shows;
// ZELVANO_PLAY_SEED=<seed> plays another one (ZELVANO_PLAY_SEED=random takes
// one from the clock), and ZELVANO_PLAY_STEPS=<n> changes the length. The
// seed is printed.

#include "FrameFixture.h"
#include "ModalWidget.h"
#include "ScriptedAnswers.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "document/StatisticsFile.h"
#include "filename/Globals.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"
#include "statistics/ChanceOfScore.h"

#include <QAction>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>

namespace {

constexpr int DefaultSteps = 20000;
// Short, so that reveals end within the play and their tick is exercised.
constexpr int RevealMilliseconds = 5;
// Steps between checks of every file in the play's folder.
constexpr int FolderCheckInterval = 250;

// The window's random numbers, chosen by the play: a draw returns the value
// the play set last, so the play knows every target before it is drawn.
class PlayRandom : public RandomSource
{
public:
    void Randomize() override { }
    float Rnd() override
    {
        ++draws;
        if (!next) {
            ++unexpected;
            return 0.0f;
        }
        const float value = *next;
        next.reset();
        return value;
    }

    std::optional<float> next;
    int draws = 0;
    int unexpected = 0; // draws the play did not prepare for
};

enum class SaveResult { Saved, Cancelled, Failed };

// How the user ends the number-of-cards dialog.
enum class Ending { ClickOK, Enter, ClickCancel, Escape, WindowSystemClose, ProgramClose };

// Qt 6.4 compares two empty lists with memcmp on a null pointer, which the
// sanitizers stop at; std::equal does not.
bool sameRecord(const GuessRecord &a, const GuessRecord &b)
{
    return std::equal(a.Guesses.begin(), a.Guesses.end(), b.Guesses.begin(), b.Guesses.end())
        && std::equal(a.Targets.begin(), a.Targets.end(), b.Targets.begin(), b.Targets.end());
}

// What the window shows, to compare before and after a refused close.
struct WindowState
{
    GuessRecord record;
    bool modified = false;
    QString caption;
    QString filename;
    QStringList panels;
    int barValue = 0;
    int barMaximum = 0;
    int cardCount = 0;
    bool visible = false;

    bool operator==(const WindowState &other) const
    {
        return sameRecord(record, other.record) && modified == other.modified
            && caption == other.caption && filename == other.filename && panels == other.panels
            && barValue == other.barValue && barMaximum == other.barMaximum
            && cardCount == other.cardCount && visible == other.visible;
    }
};

WindowState stateOf(const Frame &frame)
{
    WindowState state;
    state.record = frame.Document()->guessRecord();
    state.modified = frame.Document()->IsModified();
    state.caption = frame.windowTitle();
    state.filename = frame.Document()->Filename();
    for (int i = 1; i <= frame.StatusBar1->panelCount(); ++i)
        state.panels.append(frame.StatusBar1->panelText(i));
    state.barValue = frame.ProgressBar1->value();
    state.barMaximum = frame.ProgressBar1->maximum();
    state.cardCount = frame.CardCount();
    state.visible = frame.isVisible();
    return state;
}

bool showsPicture(const Image *card, const Image *holder)
{
    return card->Picture().cacheKey() == holder->Picture().cacheKey();
}

GuessRecord recordOf(int size, int hitEvery)
{
    GuessRecord record;
    record.Guesses.reserve(size);
    record.Targets.reserve(size);
    for (int i = 0; i < size; ++i) {
        record.Guesses.append(static_cast<qint16>(1 + i % 5));
        record.Targets.append(static_cast<qint16>(i % hitEvery ? 2 : 1 + i % 5));
    }
    return record;
}

QString textOf(Ending ending)
{
    switch (ending) {
    case Ending::ClickOK:
        return QStringLiteral("OK");
    case Ending::Enter:
        return QStringLiteral("Enter");
    case Ending::ClickCancel:
        return QStringLiteral("Cancel");
    case Ending::Escape:
        return QStringLiteral("Esc");
    case Ending::WindowSystemClose:
        return QStringLiteral("window-system close");
    case Ending::ProgramClose:
        return QStringLiteral("close()");
    }
    return QString();
}

} // namespace

class RandomPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void play();

private:
    // The play's own view of the window.
    struct Expected
    {
        GuessRecord record;
        int hits = 0;
        bool modified = false;
        bool named = false;
        QString filename; // full path, or the untitled name
        QString title;
        bool showsTotals = false; // Change ran since the score display was reset
        int cardCount = 2;
        int target = 0;
        int targetDrawnFrom = 2; // the card count the target was drawn from
        // The sitting: guesses since the number of cards was set or a
        // document put in place, against targets drawn from sittingCards.
        int sittingCards = 2;
        int sittingGuesses = 0;
        int sittingHits = 0;
        int beeps = 0;
        int draws = 0;
    };

    // Random choices of the play.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_generator); }
    bool percent(int p) { return below(100) < p; }
    int card(int count) { return 1 + below(count); }
    float drawFor(int target, int count);

    // Steps; each predicts what the window should do, then does it.
    void beginStep();
    void step();
    void clickCard();
    void pressDigit();
    void clickOtherButton();
    void chooseNumberOfCards();
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void closeWindow();
    void waitForTheReveal();

    // A guess at `guess`; false when the document refuses it.
    bool expectGuess(int guess);
    // The save-changes question, answered at random; true when the document
    // may be closed.
    bool expectOkToClose();
    SaveResult expectSave();
    SaveResult expectSaveAs();
    void expectWrite(const QString &path);
    void expectFailureMessage();
    void expectNewUntitled();
    void expectNewSitting();
    // Scripts the open dialog; the path chosen, or nothing for a cancel.
    std::optional<QString> scriptOpenDialog();
    // What opening `path` gives: its record, or nothing when it cannot be read.
    std::optional<GuessRecord> contentOf(const QString &path) const;
    void expectOpened(const QString &path, const GuessRecord &record);
    // A new run of the program, with a file on its command line or none.
    void start();

    // Invariants after every step.
    void checkStep();
    void checkWindow();
    void checkFolder();
    void noteAction(const QString &text);
    // Answers scripted for the step, also noted with it.
    void answer(MsgBoxResult result);
    void chooseFile(const QString &path);
    void cancelFileDialog();

    std::mt19937_64 m_generator;
    quint64 m_seed = 0;
    QTemporaryDir m_dir;
    ScriptedAnswers m_answers;
    // What every file in the folder holds; nothing for one that is unreadable.
    std::map<QString, std::optional<GuessRecord>> m_files;

    std::unique_ptr<Frame> m_frame;
    PlayRandom *m_random = nullptr;
    CountingBeeper *m_beeper = nullptr;
    Expected m_expected;
    quint64 m_untitled = 0;

    // Per step: what the window should ask, and the files it should write.
    QVector<MessageBoxRequest> m_expectedBoxes;
    QVector<CommonDialog::Mode> m_expectedDialogs;
    qsizetype m_boxesBefore = 0;
    qsizetype m_dialogsBefore = 0;
    QVector<std::pair<QString, GuessRecord>> m_writes;
    QStringList m_lastActions;

    std::map<QString, int> m_counts;
};

void RandomPlayTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString seed = qEnvironmentVariable("ZELVANO_PLAY_SEED", QStringLiteral("20261213"));
    if (seed == QLatin1String("random"))
        m_seed
            = std::random_device {}() ^ static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    else
        m_seed = seed.toULongLong();
    m_generator.seed(m_seed);
    qInfo("Seed %llu (replay with ZELVANO_PLAY_SEED=%llu)", m_seed, m_seed);

    // Files to open besides those the play saves.
    bool written = true;
    const auto addFile
        = [&](const QString &name, const QByteArray &bytes, std::optional<GuessRecord> record) {
              const QString path = m_dir.filePath(name);
              written = TestFiles::write(path, bytes) && written;
              m_files[path] = std::move(record);
          };
    addFile(QStringLiteral("empty.zelv"), QByteArray(), GuessRecord());
    addFile(QStringLiteral("broken.zelv"), "1,2\r\n3\r\n", std::nullopt);
    addFile(QStringLiteral("too-many.zelv"), TestFiles::misses(GuessRecord::MaxRecords + 1),
        std::nullopt);
    // A few guesses short of full, so the play reaches the bound.
    const GuessRecord nearFull = recordOf(GuessRecord::MaxRecords - 5, 3);
    addFile(QStringLiteral("near-full.zelv"), StatisticsFile::format(nearFull), nearFull);
    QVERIFY(written);
}

float RandomPlayTest::drawFor(int target, int count)
{
    // Within the target's share of [0, 1), now and then at the very ends of
    // the range.
    if (target == 1 && percent(10))
        return 0.0f;
    if (target == count && percent(10))
        return std::nextafter(1.0f, 0.0f);
    const float within = std::uniform_real_distribution<float>(0.05f, 0.95f)(m_generator);
    return (static_cast<float>(target - 1) + within) / static_cast<float>(count);
}

void RandomPlayTest::play()
{
    int steps = DefaultSteps;
    if (qEnvironmentVariableIsSet("ZELVANO_PLAY_STEPS"))
        steps = qEnvironmentVariableIntValue("ZELVANO_PLAY_STEPS");
    m_untitled = Globals::UnnamedDocumentCount;

    QElapsedTimer clock;
    clock.start();
    beginStep();
    start();
    checkStep();
    int done = 0;
    for (int i = 1; i <= steps && !QTest::currentTestFailed(); ++i) {
        step();
        done = i;
        if (!QTest::currentTestFailed())
            checkStep();
        if (!QTest::currentTestFailed() && (i % FolderCheckInterval == 0 || i == steps))
            checkFolder();
        if (QTest::currentTestFailed())
            qWarning("Failed at step %d of seed %llu; the last steps:\n  %s", i, m_seed,
                qPrintable(m_lastActions.join(QStringLiteral("\n  "))));
    }
    m_frame.reset();

    QStringList counts;
    for (const auto &[what, count] : m_counts)
        counts.append(QStringLiteral("%1 %2").arg(what).arg(count));
    qInfo("%d steps in %.1f s, seed %llu: %s", done, clock.elapsed() / 1000.0, m_seed,
        qPrintable(counts.join(QStringLiteral(", "))));
}

void RandomPlayTest::beginStep()
{
    m_expectedBoxes.clear();
    m_expectedDialogs.clear();
    m_writes.clear();
    m_boxesBefore = m_answers.messageBoxes().size();
    m_dialogsBefore = m_answers.fileDialogs().size();
}

void RandomPlayTest::step()
{
    beginStep();
    const int pick = below(100);
    if (pick < 50)
        clickCard();
    else if (pick < 70)
        pressDigit();
    else if (pick < 72)
        clickOtherButton();
    else if (pick < 78)
        chooseNumberOfCards();
    else if (pick < 81)
        fileNew();
    else if (pick < 86)
        fileOpen();
    else if (pick < 91)
        fileSave();
    else if (pick < 95)
        fileSaveAs();
    else if (pick < 98)
        closeWindow();
    else
        waitForTheReveal();
}

void RandomPlayTest::noteAction(const QString &text)
{
    m_lastActions.append(text);
    if (m_lastActions.size() > 20)
        m_lastActions.removeFirst();
}

void RandomPlayTest::answer(MsgBoxResult result)
{
    m_answers.answerMessageBox(result);
    m_lastActions.last() += QStringLiteral("; answer %1").arg(static_cast<int>(result));
}

void RandomPlayTest::chooseFile(const QString &path)
{
    m_answers.chooseFile(path);
    m_lastActions.last() += QStringLiteral("; choose %1").arg(QFileInfo(path).fileName());
}

void RandomPlayTest::cancelFileDialog()
{
    m_answers.cancelFileDialog();
    m_lastActions.last() += QStringLiteral("; cancel the file dialog");
}

bool RandomPlayTest::expectGuess(int guess)
{
    if (m_expected.record.Guesses.size() >= GuessRecord::MaxRecords) {
        // A full document refuses the guess and says why; nothing else happens.
        expectFailureMessage();
        ++m_counts["refused (full)"];
        return false;
    }
    const int next = card(m_expected.cardCount);
    m_random->next = drawFor(next, m_expected.cardCount);
    const bool hit = guess == m_expected.target;
    m_expected.record.Guesses.append(static_cast<qint16>(guess));
    m_expected.record.Targets.append(static_cast<qint16>(m_expected.target));
    m_expected.hits += hit;
    m_expected.beeps += hit;
    m_expected.modified = true;
    m_expected.showsTotals = true;
    if (m_expected.targetDrawnFrom == m_expected.sittingCards) {
        ++m_expected.sittingGuesses;
        m_expected.sittingHits += hit;
    }
    m_expected.target = next;
    m_expected.targetDrawnFrom = m_expected.cardCount;
    ++m_expected.draws;
    ++m_counts[hit ? "hits" : "misses"];
    return true;
}

void RandomPlayTest::clickCard()
{
    // Half of the clicks go to the target when it is on the table, so that
    // there are hits to reveal.
    const int count = m_expected.cardCount;
    const int index = m_expected.target <= count && percent(50) ? m_expected.target : card(count);
    noteAction(QStringLiteral("click card %1 of %2 (target %3, %4 records)")
                   .arg(index)
                   .arg(count)
                   .arg(m_expected.target)
                   .arg(m_expected.record.Guesses.size()));
    const bool taken = expectGuess(index);
    QTest::mouseClick(m_frame->Card(index), Qt::LeftButton);
    if (taken && index == m_expected.record.Targets.constLast()) {
        QVERIFY(showsPicture(m_frame->Card(index), m_frame->CircleCard));
        QVERIFY(m_frame->Timer1->isActive());
    }
}

void RandomPlayTest::pressDigit()
{
    const int count = m_expected.cardCount;
    const int digit = percent(80) ? card(count) : below(10);
    const int kind = below(10);
    const Qt::KeyboardModifier modifier = kind < 7 ? Qt::NoModifier
        : kind < 9                                 ? Qt::KeypadModifier
                                                   : Qt::ControlModifier;
    noteAction(QStringLiteral("key %1%2 (target %3)")
                   .arg(digit)
                   .arg(QLatin1String(kind < 7 ? ""
                           : kind < 9          ? " on the keypad"
                                               : " with Ctrl"))
                   .arg(m_expected.target));
    if (modifier != Qt::ControlModifier && digit >= 1 && digit <= count)
        expectGuess(digit);
    QTest::keyClick(m_frame.get(), static_cast<Qt::Key>(Qt::Key_0 + digit), modifier);
}

void RandomPlayTest::clickOtherButton()
{
    const int index = card(m_expected.cardCount);
    const Qt::MouseButton button = percent(50) ? Qt::RightButton : Qt::MiddleButton;
    noteAction(QStringLiteral("%1 button on card %2")
                   .arg(QLatin1String(button == Qt::RightButton ? "right" : "middle"))
                   .arg(index));
    QTest::mouseClick(m_frame->Card(index), button);
}

void RandomPlayTest::chooseNumberOfCards()
{
    QList<int> selections;
    for (int n = below(3); n > 0; --n)
        selections.append(2 + below(4));
    const auto ending = static_cast<Ending>(below(6));
    QStringList selected;
    for (int index : selections)
        selected.append(QString::number(index));
    noteAction(QStringLiteral("number of cards from %1: select [%2], %3")
                   .arg(m_expected.cardCount)
                   .arg(selected.join(QLatin1Char(' ')), textOf(ending)));
    ++m_counts["number-of-cards dialogs"];

    const bool closedByUser = runModal([&] { m_frame->mnu_OptionsNumber->trigger(); },
        [&](QWidget &dialog) {
            for (int index : selections) {
                auto *option
                    = dialog.findChild<QRadioButton *>(QStringLiteral("opt_Count%1").arg(index));
                // On its round indicator: only the indicator and the caption take clicks.
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            }
            switch (ending) {
            case Ending::ClickOK:
                dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
                break;
            case Ending::Enter:
                press(dialog, Qt::Key_Return);
                break;
            case Ending::ClickCancel:
                dialog.findChild<QPushButton *>(QStringLiteral("cmd_Cancel"))->click();
                break;
            case Ending::Escape:
                press(dialog, Qt::Key_Escape);
                break;
            case Ending::WindowSystemClose:
                closeFromWindowSystem(dialog);
                break;
            case Ending::ProgramClose:
                dialog.close();
                break;
            }
        });
    QVERIFY2(closedByUser, "the number-of-cards dialog did not close");
    if (ending == Ending::ClickOK || ending == Ending::Enter) {
        if (!selections.isEmpty())
            m_expected.cardCount = selections.constLast();
        m_expected.showsTotals = false;
        expectNewSitting();
    }
}

void RandomPlayTest::expectFailureMessage()
{
    m_expectedBoxes.append({QString(), QString(), MsgBoxButtons::Ok, MsgBoxIcon::Critical});
    answer(MsgBoxResult::Ok);
}

void RandomPlayTest::expectWrite(const QString &path)
{
    m_writes.append({path, m_expected.record});
    m_files[path] = m_expected.record;
    m_expected.modified = false;
}

SaveResult RandomPlayTest::expectSaveAs()
{
    m_expectedDialogs.append(CommonDialog::Mode::Save);
    const int pick = below(100);
    if (pick < 20) {
        cancelFileDialog();
        return SaveResult::Cancelled;
    }
    if (pick < 35) {
        // A folder that does not exist: the write fails and the name stays.
        chooseFile(m_dir.filePath(QStringLiteral("missing/lost.zelv")));
        expectFailureMessage();
        ++m_counts["failed saves"];
        return SaveResult::Failed;
    }
    const QString name = QStringLiteral("saved%1").arg(below(6));
    const QString path = m_dir.filePath(name + QStringLiteral(".zelv"));
    // A name typed without its extension gets it.
    chooseFile(percent(30) ? m_dir.filePath(name) : path);
    m_expected.named = true;
    m_expected.filename = path;
    m_expected.title = QFileInfo(path).fileName();
    expectWrite(path);
    return SaveResult::Saved;
}

SaveResult RandomPlayTest::expectSave()
{
    if (!m_expected.named)
        return expectSaveAs();
    expectWrite(m_expected.filename);
    return SaveResult::Saved;
}

bool RandomPlayTest::expectOkToClose()
{
    if (!m_expected.modified)
        return true;
    m_expectedBoxes.append({QStringLiteral("Zelvano"),
        QStringLiteral("You've made changes to \"%1\". Do you want to save them?")
            .arg(m_expected.filename),
        MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question});
    const int pick = below(3);
    const MsgBoxResult answer = pick == 0 ? MsgBoxResult::Yes
        : pick == 1                       ? MsgBoxResult::No
                                          : MsgBoxResult::Cancel;
    this->answer(answer);
    switch (answer) {
    case MsgBoxResult::Yes:
        return expectSave() == SaveResult::Saved;
    case MsgBoxResult::No:
        m_expected.modified = false;
        return true;
    default:
        return false;
    }
}

void RandomPlayTest::expectNewUntitled()
{
    m_expected.record = GuessRecord();
    m_expected.hits = 0;
    m_expected.modified = false;
    m_expected.named = false;
    m_expected.filename = QStringLiteral("My Statistics%1").arg(++m_untitled);
    m_expected.title = m_expected.filename;
    m_expected.showsTotals = false;
    expectNewSitting();
}

void RandomPlayTest::expectNewSitting()
{
    m_expected.sittingCards = m_expected.cardCount;
    m_expected.sittingGuesses = 0;
    m_expected.sittingHits = 0;
}

void RandomPlayTest::expectOpened(const QString &path, const GuessRecord &record)
{
    m_expected.record = record;
    m_expected.hits = 0;
    for (qsizetype i = 0; i < record.Guesses.size(); ++i)
        m_expected.hits += record.Guesses.at(i) == record.Targets.at(i);
    m_expected.modified = false;
    m_expected.named = true;
    m_expected.filename = path;
    m_expected.title = QFileInfo(path).fileName();
    expectNewSitting();
}

std::optional<GuessRecord> RandomPlayTest::contentOf(const QString &path) const
{
    const auto file = m_files.find(path);
    return file == m_files.end() ? std::nullopt : file->second;
}

std::optional<QString> RandomPlayTest::scriptOpenDialog()
{
    m_expectedDialogs.append(CommonDialog::Mode::Open);
    const int pick = below(100);
    if (pick < 20) {
        cancelFileDialog();
        return std::nullopt;
    }
    QString path;
    if (pick < 30) {
        path = m_dir.filePath(QStringLiteral("missing/gone.zelv"));
    } else {
        auto file = m_files.begin();
        std::advance(file, below(static_cast<int>(m_files.size())));
        path = file->first;
    }
    // A name typed without its extension finds the file with it.
    chooseFile(percent(20) ? path.chopped(5) : path);
    return path;
}

void RandomPlayTest::fileNew()
{
    noteAction(QStringLiteral("File New (%1)").arg(m_expected.modified ? "modified" : "clean"));
    if (expectOkToClose())
        expectNewUntitled();
    m_frame->mnu_FileNew->trigger();
}

void RandomPlayTest::fileOpen()
{
    noteAction(QStringLiteral("File Open (%1)").arg(m_expected.modified ? "modified" : "clean"));
    if (expectOkToClose()) {
        const std::optional<QString> path = scriptOpenDialog();
        const std::optional<GuessRecord> record = path ? contentOf(*path) : std::nullopt;
        if (record) {
            expectOpened(*path, *record);
            m_expected.showsTotals = true;
            ++m_counts["opened files"];
        } else {
            if (path)
                expectFailureMessage();
            expectNewUntitled();
        }
    }
    m_frame->mnu_FileOpen->trigger();
}

void RandomPlayTest::fileSave()
{
    noteAction(QStringLiteral("File Save (%1)").arg(m_expected.named ? "named" : "untitled"));
    expectSave();
    m_frame->mnu_FileSave->trigger();
}

void RandomPlayTest::fileSaveAs()
{
    noteAction(QStringLiteral("File Save As"));
    expectSaveAs();
    m_frame->mnu_FileSaveAs->trigger();
}

void RandomPlayTest::closeWindow()
{
    // Asked by the program (Exit) or by the window system (the close box).
    const bool fromWindowSystem = percent(50);
    noteAction(QStringLiteral("close%1 (%2)")
                   .arg(QLatin1String(fromWindowSystem ? " from the window system" : ""),
                       QLatin1String(m_expected.modified ? "modified" : "clean")));
    const WindowState before = stateOf(*m_frame);
    const bool allowed = expectOkToClose();
    const bool closed = fromWindowSystem ? m_frame->windowHandle()->close() : m_frame->close();
    QCOMPARE(closed, allowed);
    if (!closed) {
        // A refused close changes nothing, whatever the user went through.
        QVERIFY(stateOf(*m_frame) == before);
        ++m_counts["refused closes"];
        return;
    }
    QVERIFY(!m_frame->isVisible());
    checkStep(); // the answers and the files of the closing run
    if (QTest::currentTestFailed())
        return;
    beginStep();
    start();
}

void RandomPlayTest::waitForTheReveal()
{
    noteAction(QStringLiteral("wait for the reveal to end"));
    // On the reveal timer's own ticks, not on a poll of it.
    QSignalSpy ticks(m_frame->Timer1, &QTimer::timeout);
    const QDeadlineTimer deadline(1000);
    while (m_frame->Timer1->isActive() && !deadline.hasExpired())
        ticks.wait(static_cast<int>(deadline.remainingTime()));
    QVERIFY(!m_frame->Timer1->isActive());
}

void RandomPlayTest::start()
{
    // The command line: nothing, a file the play knows, or one that is gone.
    QString commandText;
    const int pick = below(100);
    if (pick >= 40) {
        auto file = m_files.begin();
        std::advance(file, below(static_cast<int>(m_files.size())));
        commandText = pick < 90 ? file->first : m_dir.filePath(QStringLiteral("gone.zelv"));
    }
    noteAction(QStringLiteral("start with \"%1\"").arg(commandText));
    ++m_counts["runs"];

    m_frame.reset();
    auto random = std::make_unique<PlayRandom>();
    auto beeper = std::make_unique<CountingBeeper>();
    m_random = random.get();
    m_beeper = beeper.get();
    m_frame = std::make_unique<Frame>(std::move(random), std::move(beeper));
    m_frame->Timer1->setInterval(RevealMilliseconds);

    const std::optional<GuessRecord> record = contentOf(commandText);
    if (record) {
        expectOpened(commandText, *record);
    } else {
        if (!commandText.isEmpty() && QFileInfo::exists(commandText))
            expectFailureMessage();
        expectNewUntitled();
    }
    m_expected.showsTotals = false;
    m_expected.cardCount = 2;
    expectNewSitting();
    m_expected.target = card(2);
    m_expected.targetDrawnFrom = 2;
    m_random->next = drawFor(m_expected.target, 2);
    m_expected.draws = 1;
    m_expected.beeps = 0;

    m_frame->Form_Load(commandText);
    m_frame->show();
}

void RandomPlayTest::checkStep()
{
    // What was asked, in order.
    const QVector<MessageBoxRequest> &boxes = m_answers.messageBoxes();
    QCOMPARE(boxes.size() - m_boxesBefore, m_expectedBoxes.size());
    for (qsizetype i = 0; i < m_expectedBoxes.size(); ++i) {
        const MessageBoxRequest &asked = boxes.at(m_boxesBefore + i);
        const MessageBoxRequest &expected = m_expectedBoxes.at(i);
        QCOMPARE(asked.icon, expected.icon);
        QCOMPARE(asked.title, QStringLiteral("Zelvano"));
        if (expected.icon == MsgBoxIcon::Question)
            QCOMPARE(asked.text, expected.text);
    }
    const QVector<FileDialogRequest> &dialogs = m_answers.fileDialogs();
    QCOMPARE(dialogs.size() - m_dialogsBefore, m_expectedDialogs.size());
    for (qsizetype i = 0; i < m_expectedDialogs.size(); ++i)
        QCOMPARE(dialogs.at(m_dialogsBefore + i).mode, m_expectedDialogs.at(i));

    // Every file written reads back to the record it was saved from.
    for (const auto &[path, record] : m_writes) {
        QVERIFY2(sameRecord(StatisticsFile::read(path), record), qPrintable(path));
        ++m_counts["saves"];
    }

    if (m_frame->isVisible())
        checkWindow();
}

void RandomPlayTest::checkWindow()
{
    const Frame &frame = *m_frame;
    const Document &document = *frame.Document();
    const GuessRecord &record = document.guessRecord();
    const qsizetype tries = m_expected.record.Guesses.size();
    QCOMPARE(record.Guesses.size(), tries);
    QVERIFY(sameRecord(record, m_expected.record));
    QCOMPARE(document.IsModified(), m_expected.modified);
    QCOMPARE(document.Filename(), m_expected.filename);
    QCOMPARE(frame.windowTitle(), m_expected.title + QStringLiteral(" - Zelvano"));

    // The score display: the totals once Change has run, else the zero state.
    const StatusBar &bar = *frame.StatusBar1;
    if (m_expected.showsTotals && tries > 0) {
        QCOMPARE(bar.panelText(StatusBarPanel::Tries), Format::count(tries));
        QCOMPARE(bar.panelText(StatusBarPanel::Hits), Format::count(m_expected.hits));
        QCOMPARE(bar.panelText(StatusBarPanel::Percentage),
            Format::percent(static_cast<double>(m_expected.hits) / tries));
        QCOMPARE(frame.ProgressBar1->maximum(), int(tries));
        QCOMPARE(frame.ProgressBar1->value(), m_expected.hits);
    } else {
        QCOMPARE(bar.panelText(StatusBarPanel::Tries), QStringLiteral("0"));
        QCOMPARE(bar.panelText(StatusBarPanel::Hits), QStringLiteral("0"));
        QCOMPARE(bar.panelText(StatusBarPanel::Percentage), QStringLiteral("0%"));
        QCOMPARE(frame.ProgressBar1->maximum(), 1);
        QCOMPARE(frame.ProgressBar1->value(), 0);
    }
    static const QStringList expectedTexts {
        QStringLiteral("50%"), QStringLiteral("33%"), QStringLiteral("25%"), QStringLiteral("20%")};
    QCOMPARE(bar.panelText(StatusBarPanel::Expected), expectedTexts.at(m_expected.cardCount - 2));
    QCOMPARE(bar.findChild<QWidget *>(StatusBarPanel::Percentage)->accessibleDescription(),
        ChanceOfScore::explanation(
            m_expected.sittingCards, m_expected.sittingGuesses, m_expected.sittingHits));

    // The table: the cards in play, face down unless a reveal is running.
    const int count = m_expected.cardCount;
    QCOMPARE(int(frame.CardCount()), count);
    QVERIFY(frame.Card(count + 1) == nullptr);
    for (int i = 1; i <= count; ++i) {
        const Image *card = frame.Card(i);
        QVERIFY(card && card->isVisible());
        const bool faceDown = showsPicture(card, frame.CardBack);
        QVERIFY(faceDown || showsPicture(card, frame.CircleCard));
        QVERIFY2(faceDown || frame.Timer1->isActive(), "a card shows the target after the reveal");
    }

    QCOMPARE(m_beeper->beeps, m_expected.beeps);
    QCOMPARE(m_random->unexpected, 0);
    QCOMPARE(m_random->draws, m_expected.draws);
}

void RandomPlayTest::checkFolder()
{
    // Only the files the play knows are there, each as the play left it.
    QStringList expected;
    for (const auto &[path, record] : m_files)
        expected.append(QFileInfo(path).fileName());
    expected.sort();
    QCOMPARE(TestFiles::entries(m_dir.path()), expected);
    for (const auto &[path, record] : m_files) {
        if (!record) {
            QVERIFY_THROWS_EXCEPTION(Error, StatisticsFile::read(path));
            continue;
        }
        QVERIFY2(sameRecord(StatisticsFile::read(path), *record), qPrintable(path));
    }
}

QTEST_MAIN(RandomPlayTest)
#include "tst_randomplay.moc"
