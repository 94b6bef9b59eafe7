/*
 * Sizes a label to its text: setCaption sets the text, resizes to the size hint and signals, and a
 * font change resizes again, so only width and height ever change.
 */
#include "AutoSizeLabel.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(const QString &caption, QWidget *parent)
    : QLabel(parent)
{
    // Version record texts may hold anything, markup included.
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void AutoSizeLabel::setCaption(const QString &caption)
{
    setText(caption);
    resize(sizeHint());
    emit captionChanged(caption);
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
}
