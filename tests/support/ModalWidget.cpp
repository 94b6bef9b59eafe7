#include "ModalWidget.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void onNextModalWidget(QObject *owner, std::function<void(QWidget *)> action)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    const QDeadlineTimer deadline(5000);
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool shown = modal && modal != before && modal->isVisible();
        if (!shown && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (shown)
            action(modal);
    });
    timer->start();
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
