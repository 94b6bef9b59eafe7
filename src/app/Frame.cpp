#include "Frame.h"

#include "VersionInfo.h"
#include "dialogs/About.h"
#include "dialogs/NumberOfCards.h"
#include "document/Document.h"
#include "filename/StatisticsFileDialog.h"
#include "platform/Accessibility.h"
#include "platform/Beep.h"
#include "platform/CommonDialog.h"
#include "platform/DialogFont.h"
#include "platform/Image.h"
#include "platform/OpenWindows.h"
#include "platform/PictureButton.h"
#include "platform/Random.h"
#include "platform/ScaledPicture.h"
#include "platform/StatusBar.h"
#include "platform/Twips.h"
#include "platform/WindowStates.h"
#include "play/Play.h"
#include "progress/PlayedGuesses.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

// Design-time sizes, in twips.
constexpr float ClientWidth = 6345;
constexpr float ClientHeight = 4650;
constexpr float StatusBarHeight = 315;
constexpr int RevealMilliseconds = 750;

struct PanelDesign
{
    QLatin1StringView key; // empty for a label panel
    const char *text;
    float width;
    float minWidth;
};

constexpr PanelDesign Panels[] = {
    {{}, QT_TRANSLATE_NOOP("Frame", "Tries:"), 480, 400},
    {StatusBarPanel::Tries, "0", 500, 500},
    {{}, QT_TRANSLATE_NOOP("Frame", "Hits:"), 700, 700},
    {StatusBarPanel::Hits, "0", 600, 600},
    {{}, QT_TRANSLATE_NOOP("Frame", "Percentage:"), 1200, 1200},
    {StatusBarPanel::Percentage, "0%", 600, 600},
    {{}, QT_TRANSLATE_NOOP("Frame", "Expected:"), 1200, 1200},
    {StatusBarPanel::Expected, "", 600, 600},
};

} // namespace

Frame::Frame(std::unique_ptr<RandomSource> random, std::unique_ptr<Beeper> beeper, QWidget *parent)
    : QMainWindow(parent)
    , m_play(new ::Play(std::move(random), this))
    , m_beeper(std::move(beeper))
    , m_about(std::make_unique<About>())
{
    OpenWindows::add(this);
    setWindowTitle(QLatin1String(App::Title));
    // The eye icon's two images, as PNG files: Qt's reader of the icon
    // format builds a colour conversion table first, some milliseconds of
    // start-up.
    setWindowIcon(loadScaledIcon(QStringLiteral(":/pictures/eye"), {16, 32}));
    // Resizable and minimisable, but never maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    keepWindowStatesInStep(*this);

    m_table = new QWidget(this);
    m_table->setAutoFillBackground(true);
    QPalette green = m_table->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    m_table->setPalette(green);
    setCentralWidget(m_table);

    CommonDialog1 = new CommonDialog(this);
    applyStatisticsFileDialogSettings(*CommonDialog1);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setFont(dialogFont());
    for (const PanelDesign &panel : Panels)
        StatusBar1->addPanel(panel.key, tr(panel.text), panel.width, panel.minWidth);
    StatusBar1->setFixedHeight(Twips::toPixels(StatusBarHeight));
    setStatusBar(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(RevealMilliseconds);
    // The default timer may be 5 % late or early; the reveal is to last its
    // 750 ms to the eye.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Frame::Timer1_Timer);

    ProgressBar1 = new QProgressBar(m_table);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(tr("Hits out of tries"));
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setGeometry(Twips::toPixelRect(300, 3630, 5265, 360));

    CardBack = new Image(m_table);
    CardBack->SetPicture(loadScaledPicture(QStringLiteral(":/pictures/card-back.gif")));
    CardBack->hide();
    CircleCard = new Image(m_table);
    CircleCard->SetPicture(loadScaledPicture(QStringLiteral(":/pictures/target-card.gif")));
    CircleCard->hide();
    // Picture holders only: a screen reader has nothing to say about them.
    Accessibility::hide(CardBack);
    Accessibility::hide(CircleCard);

    // Cards 1 and 2 exist from the start and are never removed.
    createCard(1)->Move(765, 360, 2085, 3045);
    createCard(2)->Move(2985, 360, 2085, 3045);
    m_cards.at(1)->show();
    m_cards.at(2)->show();

    buildMenus();

    resize(Twips::toPixels(ClientWidth),
        menuBar()->sizeHint().height() + Twips::toPixels(ClientHeight));
    // Where a new window would open: the layout then centres it across.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.x(), available.y() + qMax(0, (available.height() - height()) / 2));
    }

    connect(m_play, &::Play::sittingStarted, this, &Frame::explainPercentage);
    connect(m_play, &::Play::guessed, this, &Frame::explainPercentage);
    connect(m_play, &::Play::sittingStarted, this, &Frame::followPlayInProgress);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Frame::commitData);

    // No card has the focus until the keyboard or a guess puts it there, so
    // the first Tab goes to card 1.
    setFocus(Qt::OtherFocusReason);

    Form_Initialize();
}

Frame::~Frame() = default;

void Frame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Window managers may offer maximise and full screen although the window
    // asks for neither; whoever asked, the window goes back to its size.
    const Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & refused)
        setWindowState(windowState() & ~refused);
}

::Document *Frame::Document() const
{
    return m_document.get();
}

void Frame::SetDocument(std::unique_ptr<::Document> NewValue)
{
    m_document = std::move(NewValue);
    connect(m_document.get(), &Document::Change, this, &Frame::Document_Change);
    m_play->startSitting();
    withdrawResults();
}

PictureButton *Frame::Card(int Index) const
{
    if (Index < 1 || Index > CardCount())
        return nullptr;
    return m_cards.at(Index);
}

quint8 Frame::CardCount() const
{
    return m_play->cardCount();
}

::Play *Frame::Play() const
{
    return m_play;
}

float Frame::outerWidth() const
{
    return Twips::fromPixels(width() + m_frameExtraWidth);
}

float Frame::clientWidth() const
{
    return Twips::fromPixels(m_table->width());
}

void Frame::buildMenus()
{
    mnu_File = menuBar()->addMenu(tr("&File"));
    mnu_FileNew = mnu_File->addAction(tr("&New"), this, &Frame::mnu_FileNew_Click);
    mnu_FileOpen = mnu_File->addAction(tr("&Open..."), this, &Frame::mnu_FileOpen_Click);
    mnu_FileSave = mnu_File->addAction(tr("&Save"), this, &Frame::mnu_FileSave_Click);
    mnu_FileSaveAs = mnu_File->addAction(tr("Save &As.."), this, &Frame::mnu_FileSaveAs_Click);
    mnu_FileBar1 = mnu_File->addSeparator();
    mnu_AppExit = mnu_File->addAction(tr("E&xit"), this, &Frame::mnu_AppExit_Click);

    mnu_Options = menuBar()->addMenu(tr("&Options"));
    mnu_OptionsNumber
        = mnu_Options->addAction(tr("&Number of Cards..."), this, &Frame::mnu_OptionsNumber_Click);
    mnu_OptionsProgress
        = mnu_Options->addAction(tr("P&rogress..."), this, &Frame::mnu_OptionsProgress_Click);

    mnu_Help = menuBar()->addMenu(tr("&Help"));
    mnu_HelpInstructions
        = mnu_Help->addAction(tr("&Instructions"), this, &Frame::mnu_HelpInstructions_Click);
    mnu_HelpBar = mnu_Help->addSeparator();
    mnu_AppAbout = mnu_Help->addAction(tr("&About..."), this, &Frame::mnu_AppAbout_Click);
}
