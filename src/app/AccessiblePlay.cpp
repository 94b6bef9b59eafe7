/*
 * Moves the keyboard focus along the card row with the arrow keys and announces each guess's
 * result on a card. focusedCard gives the 1-based index of the card holding the focus, or 0 when
 * none does. Both moveFocusAlongRow and tellResult rely on it, and withdrawResults clears the
 * announcements from every card.
 */
#include "Frame.h"

#include "platform/PictureButton.h"
#include "platform/StatusBar.h"

#include <QKeyEvent>

bool Frame::moveFocusAlongRow(const QKeyEvent &event)
{
    // Only a bare arrow or a keypad arrow moves the focus. With any other modifier the key is
    // returned unhandled.
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier)
        return false;
    int step = 0;
    if (event.key() == Qt::Key_Left)
        step = -1;
    else if (event.key() == Qt::Key_Right)
        step = 1;
    const int from = focusedCard();
    if (step == 0 || from == 0)
        return false;
    // The row has ends: past them the focus stays where it is.
    if (PictureButton *next = Card(from + step))
        next->setFocus(Qt::TabFocusReason);
    // The key counts as handled even at either end of the row, where the focus does not move.
    return true;
}

int Frame::focusedCard() const
{
    for (int i = 1; i <= CardCount(); ++i) {
        if (Card(i) == focusWidget())
            return i;
    }
    return 0;
}

void Frame::tellResult(qint16 Index, bool hit)
{
    // With no card focused, the guessed card takes the focus so the announcement has a card to be
    // heard on.
    int focused = focusedCard();
    if (focused == 0) {
        focused = Index;
        Card(focused)->setFocus(Qt::OtherFocusReason);
    }
    // The score as the status bar shows it, so what is heard is what is seen.
    const QString hits = StatusBar1->panelText(StatusBarPanel::Hits);
    const QString tries = StatusBar1->panelText(StatusBarPanel::Tries);
    const QString percentage = StatusBar1->panelText(StatusBarPanel::Percentage);
    Card(focused)->tellNews(hit ? tr("Hit. %1 of %2, %3").arg(hits, tries, percentage)
                                : tr("Miss. %1 of %2, %3").arg(hits, tries, percentage));
}

void Frame::withdrawResults()
{
    for (int i = 1; i <= CardCount(); ++i)
        Card(i)->withdrawNews();
}
