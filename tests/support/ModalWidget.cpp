#include "ModalWidget.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches for a modal window to show instead of polling for one: a modal
// window's show event is followed, once its own event loop runs, by a look
// at whether it is now the active modal widget.
class ModalWatch : public QObject
{
public:
    ModalWatch(QObject *owner, std::function<void(QWidget *)> action)
        : QObject(owner)
        , m_before(QApplication::activeModalWidget())
        , m_action(std::move(action))
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(5000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && widget->isModal())
                lookFor(widget);
        }
        return false;
    }

private:
    // Runs once the window's show has finished and its event loop is up.
    void lookFor(QWidget *window)
    {
        const QPointer<QWidget> shown = window;
        QTimer::singleShot(0, this, [this, shown] {
            if (m_done)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_before && modal->isVisible()) {
                m_done = true;
                qApp->removeEventFilter(this);
                deleteLater();
                const auto action = m_action; // the owner may end during the action
                action(modal);
            } else if (shown && shown->isVisible()) {
                lookFor(shown); // not modal yet: the window system's part is still under way
            }
        });
    }

    const QPointer<QWidget> m_before;
    const std::function<void(QWidget *)> m_action;
    bool m_done = false;
};

} // namespace

void onNextModalWidget(QObject *owner, std::function<void(QWidget *)> action)
{
    new ModalWatch(owner, std::move(action));
}

bool runModal(const std::function<void()> &show, const std::function<void(QWidget &)> &user)
{
    bool cameUp = false;
    bool leftOpen = false;
    QObject watch; // ends the watch if show never opens a modal window
    onNextModalWidget(&watch, [&](QWidget *modal) {
        cameUp = true;
        const QPointer<QWidget> window = modal;
        user(*modal);
        leftOpen = window && window->isVisible();
        if (leftOpen)
            window->hide();
    });
    show();
    return cameUp && !leftOpen;
}

void press(QWidget &window, Qt::Key key)
{
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, key);
}

void closeFromWindowSystem(QWidget &window)
{
    window.windowHandle()->close();
}
