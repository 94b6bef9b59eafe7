#pragma once

#include "Image.h"
#include "KeyRepeats.h"

#include <QPointer>

class QFocusFrame;

// A picture control that also works as a button for the keyboard and for
// assistive technology: Tab reaches it, Space or Enter presses it, and a
// screen reader sees a push button with a Press action. Every press emits
// Click, as a mouse click does.
//
// Keyboard focus shows as a thin frame drawn around the picture, outside
// it, and only while the keyboard is in use: a mouse user sees the picture
// alone, as before.
class PictureButton : public Image
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);
    ~PictureButton() override;

    void press();

    // Tooltip and accessible description while no news is told.
    void setHint(const QString &hint);
    // Tells news through the accessible description, so a screen reader
    // speaks it for the focused button without moving the focus. It stands
    // until the button loses the focus or the news is withdrawn.
    void tellNews(const QString &news);
    void withdrawNews();

    bool focusFrameShown() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateFocusFrame();

    QString m_hint;
    // Whether the focus came, or was last used, from the keyboard.
    bool m_keyboardFocus = false;
    KeyRepeats m_keyRepeats;
    QPointer<QFocusFrame> m_focusFrame;
};
