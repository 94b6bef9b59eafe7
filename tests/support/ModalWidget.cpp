#include "ModalWidget.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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
