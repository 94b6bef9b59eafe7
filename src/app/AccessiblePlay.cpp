#include "Frame.h"

#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QKeyEvent>

bool Frame::moveFocusAlongRow(const QKeyEvent &event)
{
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier)
        return false;
    int step = 0;
    if (event.key() == Qt::Key_Left)
        step = -1;
    else if (event.key() == Qt::Key_Right)
        step = 1;
    const PictureButton *from = focusedCard();
    if (step == 0 || !from)
        return false;
    for (int i = 1; i <= CardCount(); ++i) {
        // The row has ends: past them the focus stays where it is.
        if (Card(i) == from && Card(i + step))
            Card(i + step)->setFocus(Qt::TabFocusReason);
    }
    return true;
}

PictureButton *Frame::focusedCard() const
{
    for (int i = 1; i <= CardCount(); ++i) {
        if (Card(i) == focusWidget())
            return Card(i);
    }
    return nullptr;
}

void Frame::tellResult(qint16 Index, bool hit)
{
    PictureButton *card = focusedCard();
    if (!card) {
        card = Card(Index);
        card->setFocus(Qt::OtherFocusReason);
    }
    // The score as the status bar shows it, so what is heard is what is seen.
    const QString hits = StatusBar1->panelText(QStringLiteral("Hits"));
    const QString tries = StatusBar1->panelText(QStringLiteral("Tries"));
    const QString percentage = StatusBar1->panelText(QStringLiteral("Percentage"));
    card->tellNews(hit ? tr("Hit. %1 of %2, %3").arg(hits, tries, percentage)
                       : tr("Miss. %1 of %2, %3").arg(hits, tries, percentage));
}

void Frame::withdrawResults()
{
    for (int i = 1; i <= CardCount(); ++i)
        Card(i)->withdrawNews();
}
