#pragma once

#include <QLabel>

// A one-line label that keeps its left and top edges and takes the size of
// its text whenever the text or the font is set, and tells each time the
// text is set.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    AutoSizeLabel(const QString &caption, QWidget *parent);

    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
};
