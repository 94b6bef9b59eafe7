/*
 * Attaches a follower object that the widget owns. It waits for the widget's first Show with a
 * native window, then copies each state change of that QWindow back onto the widget.
 */
#include "WindowStates.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {
// Connects to the native window once it exists, which is at the first show.
class WindowStatesFollower : public QObject
{
public:
    explicit WindowStatesFollower(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Connects only once, because the widget is shown again after each hide.
        if (watched == &m_window && event->type() == QEvent::Show && !m_connected
            && m_window.windowHandle()) {
            m_connected = true;
            connect(
                m_window.windowHandle(), &QWindow::windowStateChanged, this, [this] { follow(); });
        }
        // Returns false so the Show event still reaches the widget.
        return false;
    }

private:
    void follow()
    {
        const Qt::WindowStates native = m_window.windowHandle()->windowStates();
        // Sets the state only when it differs, which avoids a change event for a state the widget
        // already has.
        if (m_window.windowState() != native)
            m_window.setWindowState(native);
    }

    QWidget &m_window;
    bool m_connected = false;
};
} // namespace

void keepWindowStatesInStep(QWidget &window)
{
    new WindowStatesFollower(window);
}
