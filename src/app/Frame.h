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
class QAction;
class QKeyEvent;
class QMenu;
class QProgressBar;
class QSessionManager;
class QTimer;
class RandomSource;
class StatusBar;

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
    quint8 DrawTarget();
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
    // The sitting: the guesses scored since the display was last reset or a
    // document was put in place, against targets drawn from the cards in
    // play. Only they can be set beside luck with a known number of cards;
    // nothing of it is saved.
    void startSitting();
    void countSittingGuess(bool hit);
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
    void mnu_HelpInstructions_Click();
    void mnu_AppAbout_Click();
    bool okToCloseDocument();
    void Form_QueryUnload(bool &Cancel);
    void commitData(QSessionManager &manager);

    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<Beeper> m_beeper;
    std::unique_ptr<::Document> m_document;
    QWidget *m_table = nullptr;
    std::map<int, PictureButton *> m_cards;
    quint8 m_cardCount = 0;
    KeyRepeats m_keyRepeats;
    int m_frameExtraWidth = 0; // pixels the window manager's frame adds
    quint8 TargetCard = 0;
    quint8 m_targetDrawnFrom = 0; // the card count TargetCard was drawn from
    quint8 m_sittingCards = 0;
    qint32 m_sittingGuesses = 0;
    qint32 m_sittingHits = 0;
    NumberOfCards *m_numberOfCards = nullptr;
    std::unique_ptr<About> m_about;
};
