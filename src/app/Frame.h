#pragma once

#include "platform/KeyRepeats.h"

#include <QMainWindow>
#include <map>
#include <memory>

class About;
class Beeper;
class CommonDialog;
class Document;
class Image;
class NumberOfCards;
class PictureButton;
class Play;
class PlayRecorder;
class PlayedGuesses;
class ProgressWindow;
class QAction;
class QKeyEvent;
class QMenu;
class QProgressBar;
class QSessionManager;
class QTimer;
class RandomSource;
class StatusBar;
struct LostGuesses;

// The main window: the table of cards, the turn cycle, the score display
// and the menu commands. It owns the current statistics document.
class Frame : public QMainWindow
{
    Q_OBJECT

public:
    Frame(std::unique_ptr<RandomSource> random, std::unique_ptr<Beeper> beeper,
        QWidget *parent = nullptr);
    ~Frame() override;

    // Opens the statistics file named by CommandText (empty: a new untitled
    // document), deals two cards and draws the first target.
    void Form_Load(const QString &CommandText);

    ::Document *Document() const;
    void SetDocument(std::unique_ptr<::Document> NewValue);
    // The game in play: the cards, the target and the sitting.
    ::Play *Play() const;

    // Keeps every guess in the history of play in folder, from now on, and
    // offers back the unsaved guesses of earlier runs that ended.
    void keepHistoryIn(const QString &folder);
    // Ends the program at once, asking nothing: the history holds every
    // guess, and the next start offers the unsaved ones back.
    void endWithoutQuestions();

    // The card in play with that index, from 1 to CardCount(); null otherwise.
    PictureButton *Card(int Index) const;
    quint8 CardCount() const;
    void SetCardCount(quint8 N);
    qint32 MinimumWidth() const;
    void ArrangeCards();

    // The window's controls, as built at start.
    CommonDialog *CommonDialog1 = nullptr;
    StatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    Image *CardBack = nullptr;
    Image *CircleCard = nullptr;

    QMenu *mnu_File = nullptr;
    QAction *mnu_FileNew = nullptr;
    QAction *mnu_FileOpen = nullptr;
    QAction *mnu_FileSave = nullptr;
    QAction *mnu_FileSaveAs = nullptr;
    QAction *mnu_FileBar1 = nullptr;
    QAction *mnu_AppExit = nullptr;
    QMenu *mnu_Options = nullptr;
    QAction *mnu_OptionsNumber = nullptr;
    QAction *mnu_OptionsProgress = nullptr;
    QMenu *mnu_Help = nullptr;
    QAction *mnu_HelpInstructions = nullptr;
    QAction *mnu_HelpBar = nullptr;
    QAction *mnu_AppAbout = nullptr;

    // Window size and place in twips; the outer width includes the window
    // manager's frame once it is known.
    float outerWidth() const;
    float clientWidth() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Start-up and the turn cycle.
    void Form_Initialize();
    void Card_Click(qint16 Index);
    void Timer1_Timer();
    // Opens FileToOpen (empty: the open dialog) into the current document,
    // or starts a new untitled one when nothing could be opened.
    void openOrStartNew(const QString &FileToOpen);

    // Card layout.
    void Form_Resize();
    void CenterProgressBar();
    void CenterOnScreen();
    void setOuterWidth(float twips);
    void followFrame();
    PictureButton *createCard(int index);

    // Score display.
    void Document_Change(qint16 GuessCount, qint16 TargetCount);
    void ResetScoreDisplay();
    void showExpected();
    // The sitting starts again when the display is reset or a document is
    // put in place: only guesses against targets drawn from one number of
    // cards can be set beside luck.
    void explainPercentage();

    // Play by keyboard and screen reader. A guess's result is told through
    // the focused card, which stays focused; when no card has the focus the
    // guessed card takes it.
    bool moveFocusAlongRow(const QKeyEvent &event);
    // The index of the card that has the focus in this window, 0 for none.
    int focusedCard() const;
    void tellResult(qint16 Index, bool hit);
    // Results no longer match the score display once it is reset or the
    // document is replaced.
    void withdrawResults();

    // Menu commands and closing.
    void buildMenus();
    void mnu_FileNew_Click();
    void mnu_FileOpen_Click();
    void mnu_FileSave_Click();
    void mnu_FileSaveAs_Click();
    void mnu_AppExit_Click();
    void mnu_OptionsNumber_Click();
    void mnu_OptionsProgress_Click();
    void mnu_HelpInstructions_Click();
    void mnu_AppAbout_Click();
    // True when the current document may go: its guesses are saved, or the
    // user gave them up.
    bool okToCloseDocument();
    void Form_QueryUnload(bool &Cancel);
    void commitData(QSessionManager &manager);

    // The progress window, built when first asked for, follows the document
    // and the sitting in play.
    void followPlayInProgress();

    // Lost guesses.
    void offerLostGuesses();
    void restoreLost(const LostGuesses &lost);
    bool confirmDiscard(const LostGuesses &lost);

    ::Play *m_play = nullptr;
    std::unique_ptr<Beeper> m_beeper;
    std::unique_ptr<::Document> m_document;
    QWidget *m_table = nullptr;
    std::map<int, PictureButton *> m_cards;
    KeyRepeats m_keyRepeats;
    int m_frameExtraWidth = 0; // pixels the window manager's frame adds
    PlayRecorder *m_recorder = nullptr; // none until the history is kept
    bool m_endingWithoutQuestions = false;
    NumberOfCards *m_numberOfCards = nullptr;
    std::unique_ptr<About> m_about;
    std::unique_ptr<PlayedGuesses> m_progressSource;
    ProgressWindow *m_progress = nullptr;
};
