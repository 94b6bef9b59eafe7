#include "NumberOfCards.h"

#include "platform/DialogFont.h"
#include "platform/DialogWindowHints.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/WindowStates.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int FirstCount = 2;
constexpr int LastCount = 5;
// Each option button lies this far below the one before it.
constexpr float OptionStep = 290.0f;

// The chance of a hit by pure guessing with that many cards, as the main
// window's Expected panel shows it.
QString odds(int count)
{
    return Format::percent(100.0 / count / 100);
}
} // namespace

NumberOfCards::NumberOfCards(QWidget *parent)
    // A title bar with the caption only: no system menu, close box or
    // minimise and maximise buttons; X11 window managers are asked in
    // showEvent.
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Choose Number of Cards"));
    // An explicit empty icon: otherwise the main window's icon is inherited.
    setWindowIcon(QIcon());
    setFont(dialogFont());
    setFixedSize(Twips::toPixels(6270), Twips::toPixels(2295));
    keepWindowStatesInStep(*this);

    // The controls are created in their tab order.
    Frame1 = new QGroupBox(tr("Cards"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::toPixelRect(270, 210, 1770, 1830));

    for (int index = FirstCount; index <= LastCount; ++index) {
        auto *option = new QRadioButton(QString::number(index), Frame1);
        option->setObjectName(QStringLiteral("opt_Count%1").arg(index));
        option->setGeometry(
            Twips::toPixelRect(315, 405 + OptionStep * (index - FirstCount), 1110, 270));
        // A screen reader speaks the odds while the user moves between options.
        option->setAccessibleDescription(
            tr("%1 cards: %2 chance per try").arg(index).arg(odds(index)));
        connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                opt_Count_Click(static_cast<qint16>(index));
        });
        opt_Count[index] = option;
    }

    Label1
        = new QLabel(tr("On each try, the odds of picking the right card by random chance:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::toPixelRect(2250, 435, 1815, 645));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    lbl_Odds = new QLabel(this);
    lbl_Odds->setObjectName(QStringLiteral("lbl_Odds"));
    lbl_Odds->setGeometry(Twips::toPixelRect(2250, 1335, 1815, 270));
    lbl_Odds->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    cmd_OK = new QPushButton(tr("OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    cmd_OK->setGeometry(Twips::toPixelRect(4770, 240, 1215, 375));
    cmd_OK->setDefault(true);
    connect(cmd_OK, &QPushButton::clicked, this, &NumberOfCards::cmd_OK_Click);

    cmd_Cancel = new QPushButton(tr("Cancel"), this);
    cmd_Cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    cmd_Cancel->setGeometry(Twips::toPixelRect(4770, 705, 1215, 375));
    connect(cmd_Cancel, &QPushButton::clicked, this, &NumberOfCards::cmd_Cancel_Click);
    fitOddsTexts();
}

void NumberOfCards::fitOddsTexts()
{
    // A face wider than the dialog font's needs more lines for Label1: it
    // grows downwards, and lbl_Odds keeps directly below it, so that no word
    // is cut off whatever fonts the desktop has.
    const QRect label = Twips::toPixelRect(2250, 435, 1815, 645);
    Label1->resize(label.width(), qMax(label.height(), Label1->heightForWidth(label.width())));
    const QRect odds = Twips::toPixelRect(2250, 1335, 1815, 270);
    lbl_Odds->move(odds.left(), qMax(odds.top(), Label1->geometry().bottom() + 1));
}

quint8 NumberOfCards::Value() const
{
    return m_value;
}

void NumberOfCards::SetValue(quint8 NewValue)
{
    m_value = NewValue;
}

bool NumberOfCards::OK() const
{
    return m_ok;
}

void NumberOfCards::reject()
{
    cmd_Cancel->click();
}

void NumberOfCards::showEvent(QShowEvent *event)
{
    // Reopens where it was. Left to itself, the window system would take the
    // inner position for the frame's and open it a title bar lower each time.
    if (m_lastFramePosition)
        move(*m_lastFramePosition);
    requestPlainDialogWindow(*this);
    // Before the dialog is drawn, so the user never sees a stale selection.
    Form_Activate();
    QDialog::showEvent(event);
}

void NumberOfCards::hideEvent(QHideEvent *event)
{
    m_lastFramePosition = frameGeometry().topLeft();
    QDialog::hideEvent(event);
}

void NumberOfCards::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The dialog's own font is set before its labels exist.
    if (event->type() == QEvent::FontChange && lbl_Odds)
        fitOddsTexts();
    // Some window managers minimise a dialog that asks for no minimise
    // button, taking its main window along; it comes back at once. Wayland
    // gives a program no way to bring a minimised window back (Qt's own
    // title bars there have a minimise button whatever the dialog asks):
    // the dialog is cancelled, so that it no longer blocks the main window.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            reject();
        else
            setWindowState(windowState() & ~Qt::WindowMinimized);
    }
}

void NumberOfCards::Form_Activate()
{
    if (m_value < FirstCount)
        m_value = FirstCount;
    const auto offered = opt_Count.find(m_value);
    if (offered == opt_Count.end()) {
        // A selection left from an earlier show would claim a count not in
        // play.
        for (const auto &[count, option] : opt_Count) {
            // An exclusive button cannot be cleared while it is exclusive.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        lbl_Odds->clear();
        opt_Count.at(FirstCount)->setFocus();
        return;
    }
    offered->second->setChecked(true);
    // The keyboard starts from the count in play, so arrow keys move from it.
    offered->second->setFocus();
}

void NumberOfCards::opt_Count_Click(qint16 Index)
{
    m_value = static_cast<quint8>(Index);
    lbl_Odds->setText(odds(m_value));
}

void NumberOfCards::cmd_OK_Click()
{
    m_ok = true;
    hide();
}

void NumberOfCards::cmd_Cancel_Click()
{
    m_ok = false;
    hide();
}
