#include "Frame.h"

#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "play/Play.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>
#include <stdexcept>

namespace {
constexpr float CardGap = 300; // between neighbouring cards
constexpr float ExtraWidth = 1000; // of the window beyond the row and its gaps
constexpr quint8 InitialCardCount = 2;

qint32 nearestWhole(float value)
{
    return static_cast<qint32>(std::lround(value));
}
} // namespace

void Frame::SetCardCount(quint8 N)
{
    // Before the first deal, the cards there are the two built with the window.
    const quint8 c = CardCount() == 0 ? InitialCardCount : CardCount();
    Q_ASSERT_X(m_cards.size() == c && m_cards.count(1) && m_cards.count(c), "Frame::SetCardCount",
        "the row holds cards 1 to the count and no others");
    // Every step from here on is done even if one before it failed, so the
    // count stored below always holds. The failure a step can meet is a card
    // missing from the row, which its lookup reports by std::out_of_range.
    const auto carryOn = [](const char *stepName, auto step) {
        try {
            step();
        } catch (const std::out_of_range &failure) {
            qWarning("Frame: changing the card count, %s failed: %s", stepName, failure.what());
        }
    };
    carryOn("taking cards away", [&] {
        for (qint16 i = c; i >= qint16(N + 1); --i) {
            delete m_cards.at(i);
            m_cards.erase(i);
        }
    });
    carryOn("adding cards", [&] {
        for (qint16 i = c; i <= N; ++i) {
            PictureButton *card = m_cards.count(i) ? m_cards.at(i) : createCard(i);
            card->show();
        }
    });
    m_play->setCardCount(N);
    carryOn("showing the chance", [&] { showExpected(); });
    carryOn("resizing the window", [&] { Form_Resize(); });
    carryOn("resetting the score", [&] { ResetScoreDisplay(); });
    carryOn("centring the window", [&] { CenterOnScreen(); });
}

PictureButton *Frame::createCard(int index)
{
    auto *card = new PictureButton(m_table);
    card->hide();
    card->setAccessibleName(tr("Card %1").arg(index));
    card->setHint(tr("Card %1. Press %1 to guess it.").arg(index));
    if (Image *first = m_cards.count(1) ? m_cards.at(1) : nullptr) {
        card->setPixmap(first->Picture());
        card->Move(first->Left(), first->Top(), first->Width(), first->Height());
    }
    connect(card, &Image::Click, this, [this, index] { Card_Click(static_cast<qint16>(index)); });
    m_cards[index] = card;
    return card;
}

void Frame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    followFrame();
    Form_Resize();
}

void Frame::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    followFrame();
}

void Frame::followFrame()
{
    // The window manager puts its frame around the window only once it is
    // shown, and some take its sides away while they maximise it; a frame
    // that reads 0 wide is not taken for the window's own.
    const int extra = frameGeometry().width() - width();
    if (!isVisible() || extra <= 0 || extra == m_frameExtraWidth || CardCount() == 0)
        return;
    const bool firstFrame = m_frameExtraWidth == 0;
    m_frameExtraWidth = extra;
    // The width limit, and the start-up centring, counted the outer width
    // without the frame: both again, with it.
    Form_Resize();
    if (firstFrame)
        CenterOnScreen();
}

void Frame::Form_Resize()
{
    if (CardCount() == 0)
        return; // not dealt yet: nothing to lay out
    // The minimum width is for the window in its normal state only.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const qint32 m = MinimumWidth();
        // The window manager learns the limit too, so a drag stops there
        // instead of cutting the row until the mouse button is released.
        setMinimumWidth(qMax(0, Twips::toPixels(static_cast<float>(m)) - m_frameExtraWidth));
        if (outerWidth() < static_cast<float>(m))
            setOuterWidth(static_cast<float>(m));
    }
    CenterProgressBar();
    ArrangeCards();
}

qint32 Frame::MinimumWidth() const
{
    const float w = m_cards.at(1)->Width();
    return nearestWhole((w + CardGap) * static_cast<float>(CardCount()) + ExtraWidth);
}

void Frame::ArrangeCards()
{
    const quint8 N = CardCount();
    Image *first = m_cards.at(1);
    const qint16 gaps = static_cast<qint16>((N - 1) * 300);
    const qint32 W
        = nearestWhole(static_cast<float>(N) * first->Width() + static_cast<float>(gaps));
    first->Move(static_cast<float>((static_cast<double>(clientWidth()) - W) / 2.0), first->Top());
    for (quint8 i = 2; i <= N; ++i) {
        Image *left = m_cards.at(i - 1);
        m_cards.at(i)->Move(left->Width() + left->Left() + CardGap, first->Top());
    }
}

void Frame::CenterProgressBar()
{
    const float barWidth = Twips::fromPixels(ProgressBar1->width());
    const float left = (clientWidth() - barWidth) / 2.0f;
    ProgressBar1->move(Twips::toPixels(left), ProgressBar1->y());
}

void Frame::CenterOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const float left = (Twips::fromPixels(area.width()) - outerWidth()) / 2.0f;
    move(area.x() + Twips::toPixels(left), pos().y());
}

void Frame::setOuterWidth(float twips)
{
    resize(Twips::toPixels(twips) - m_frameExtraWidth, height());
}
