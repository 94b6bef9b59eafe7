/*
 * Adds keyboard and assistive-technology pressing to Image. An accessibility factory, installed
 * once on the first construction, gives screen readers a Button interface whose Press action calls
 * press(). Space, Return and keypad Enter call press() too, and each press emits Click. Focus
 * events keep m_keyboardFocus, and updateFocusFrame shows a QFocusFrame only while that flag and
 * the focus both hold. The accessible description holds either the hint or news from tellNews, and
 * withdrawNews or a lasting focus loss puts the hint back.
 */
#include "PictureButton.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QKeyEvent>

namespace {

class AccessiblePictureButton : public QAccessibleWidget
{
public:
    explicit AccessiblePictureButton(PictureButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        // Press comes first, ahead of the widget's own actions.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<PictureButton *>(widget())->press();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *accessiblePictureButton(const QString &className, QObject *object)
{
    // Returning nullptr for other classes leaves them to Qt's other interfaces.
    if (className == QLatin1String(PictureButton::staticMetaObject.className()))
        return new AccessiblePictureButton(static_cast<PictureButton *>(object));
    return nullptr;
}

bool isPress(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
        // Space and Return count only without modifiers, so Shift+Space is no press.
        return event->modifiers() == Qt::NoModifier;
    case Qt::Key_Enter:
        // Keypad Enter carries KeypadModifier by itself, and with any other modifier added it is
        // no press.
        return event->modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

// Focus that leaves only for a while (another window, a menu) comes back
// the way it left.
bool isPassing(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : Image(parent)
{
    // The static initialiser runs the lambda once per process, so the factory is installed a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePictureButton);
        return true;
    }();
    Q_UNUSED(installed);
    // A click gives no focus, so the mouse alone never shows a focus frame.
    setFocusPolicy(Qt::TabFocus);
}

PictureButton::~PictureButton()
{
    // The frame's parent is the parent widget, not this button, so it is deleted here. The
    // QPointer is null if the parent has already deleted it.
    delete m_focusFrame;
}

void PictureButton::press()
{
    emit Click();
}

void PictureButton::setHint(const QString &hint)
{
    // This check must come before m_hint changes. While the old hint is shown, the new one
    // replaces it; while news stands, the news stays and withdrawNews later shows the new hint.
    const bool showingHint = accessibleDescription() == m_hint;
    m_hint = hint;
    setToolTip(hint);
    if (showingHint)
        Accessibility::setDescription(this, hint);
}

void PictureButton::tellNews(const QString &news)
{
    Accessibility::setDescription(this, news);
}

void PictureButton::withdrawNews()
{
    Accessibility::setDescription(this, m_hint);
}

bool PictureButton::focusFrameShown() const
{
    return m_focusFrame && m_focusFrame->isVisible();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Other keys go to Image, so that they can reach the parent.
    if (!isPress(event)) {
        Image::keyPressEvent(event);
        return;
    }
    // One press, one click: a held key repeats nothing.
    if (!m_keyRepeats.isRepeat(*event)) {
        // A key press shows the keyboard is in use, so the frame appears even when the focus came
        // another way.
        m_keyboardFocus = true;
        updateFocusFrame();
        press();
    }
    // Repeats are accepted too, so a held key never passes to the parent.
    event->accept();
}

void PictureButton::keyReleaseEvent(QKeyEvent *event)
{
    // Records the release so that a press with the same key and time is taken as a repeat.
    m_keyRepeats.released(*event);
    Image::keyReleaseEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    // Tab, Backtab and shortcuts are keyboard focus. Passing reasons keep the flag as it was, and
    // any other reason, such as setFocus from code, clears it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason)
        m_keyboardFocus = true;
    else if (!isPassing(event->reason()))
        m_keyboardFocus = false;
    updateFocusFrame();
    Image::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    // A passing loss keeps the flag and the news, so both come back with the focus.
    if (!isPassing(event->reason())) {
        m_keyboardFocus = false;
        withdrawNews();
    }
    updateFocusFrame();
    Image::focusOutEvent(event);
}

void PictureButton::updateFocusFrame()
{
    const bool show = m_keyboardFocus && hasFocus();
    // The frame is made on first need, in the parent widget, because it draws outside the picture.
    // After that it is kept and only detached with nullptr.
    if (show && !m_focusFrame)
        m_focusFrame = new QFocusFrame(parentWidget());
    if (m_focusFrame)
        m_focusFrame->setWidget(show ? this : nullptr);
}
