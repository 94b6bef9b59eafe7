// Loaded with LD_PRELOAD into a program under benchmark (Zelvano or the
// reference window), it watches the program from outside its code and
// reports on standard output:
//
//   ZELVANO_PROBE=startup  "first-paint <ns>" as soon as the main window's
//                          first frame is painted (steady clock, the
//                          monotonic clock of the system), then ends the
//                          program's event loop (exit, not quit: a quit
//                          closes the windows, which may ask questions);
//   ZELVANO_PROBE=idle     the same line, then, after the window
//                          ZELVANO_PROBE_IDLE="FROM TO" (milliseconds after
//                          the first paint) has passed, one line per kind of
//                          event the program got within it:
//                          "event <type> <receiver class> <name> <count>",
//                          then "census-end", then ends it. With
//                          ZELVANO_PROBE_CLICKS=<n> it first clicks n times
//                          on the widget named "Card 1", as a user would
//                          before leaving the program alone.
//
// Without ZELVANO_PROBE it does nothing at all.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>

namespace {

qint64 nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isInMainWindow(QObject *receiver)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && widget->window()->isVisible() && qobject_cast<QMainWindow *>(widget->window());
}

class Probe : public QObject
{
public:
    Probe(bool idle, int fromMilliseconds, int toMilliseconds)
        : m_idle(idle)
        , m_fromMilliseconds(fromMilliseconds)
        , m_toMilliseconds(toMilliseconds)
    {
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!m_painted) {
            // Stamped once the paint has finished and gone to the screen: the
            // call queued here runs after the event that paints the frame.
            if (event->type() == QEvent::Paint && !m_stampQueued && isInMainWindow(receiver)) {
                m_stampQueued = true;
                QTimer::singleShot(0, this, [this] { firstPainted(); });
            }
            return false;
        }
        if (m_idle) {
            const qint64 now = nowNanoseconds();
            if (now >= m_from && now < m_to)
                ++m_census[{event->type(), receiver->metaObject()->className(),
                    receiver->objectName().toStdString()}];
        }
        return false;
    }

private:
    void firstPainted()
    {
        m_painted = true;
        const qint64 now = nowNanoseconds();
        std::printf("first-paint %lld\n", static_cast<long long>(now));
        std::fflush(stdout);
        if (!m_idle) {
            QCoreApplication::exit(0);
            return;
        }
        clickCard(qEnvironmentVariableIntValue("ZELVANO_PROBE_CLICKS"));
        m_from = now + qint64(m_fromMilliseconds) * 1000000;
        m_to = now + qint64(m_toMilliseconds) * 1000000;
        // Its one wake-up comes after the window, so it does not count.
        QTimer::singleShot(m_toMilliseconds + 500, this, [this] { report(); });
    }

    static void clickCard(int clicks)
    {
        if (clicks <= 0)
            return;
        const QWidgetList widgets = QApplication::allWidgets();
        const auto card = std::find_if(widgets.begin(), widgets.end(), [](QWidget *widget) {
            return widget->isVisible() && widget->accessibleName() == QLatin1String("Card 1");
        });
        if (card == widgets.end())
            return;
        const QPointF centre = QRectF((*card)->rect()).center();
        const QPointF global = (*card)->mapToGlobal(centre);
        for (int i = 0; i < clicks; ++i) {
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, centre, global, Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
                QCoreApplication::sendEvent(*card, &event);
            }
        }
        std::printf("clicked %d\n", clicks);
        std::fflush(stdout);
    }

    void report()
    {
        const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        for (const auto &[key, count] : m_census) {
            const auto &[type, className, name] = key;
            const char *typeName = types.valueToKey(type);
            std::printf("event %s %s %s %d\n", typeName ? typeName : "User", className.c_str(),
                name.empty() ? "-" : name.c_str(), count);
        }
        std::printf("census-end\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const bool m_idle;
    const int m_fromMilliseconds;
    const int m_toMilliseconds;
    bool m_stampQueued = false;
    bool m_painted = false;
    qint64 m_from = 0;
    qint64 m_to = 0;
    std::map<std::tuple<int, std::string, std::string>, int> m_census;
};

void installProbe()
{
    const QByteArray mode = qgetenv("ZELVANO_PROBE");
    if (mode != "startup" && mode != "idle")
        return;
    int from = 0;
    int to = 0;
    std::sscanf(qgetenv("ZELVANO_PROBE_IDLE").constData(), "%d %d", &from, &to);
    auto *probe = new Probe(mode == "idle", from, to);
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
