#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

// Calls show, which opens a modal window and returns when it closes, and
// lets user act on that window once it is up, as a person would. True when a
// modal window came up and the user's actions closed it. A window they left
// open is hidden, so that a failing test ends instead of waiting for ever.
inline bool runModal(const std::function<void()> &show,
                     const std::function<void(QWidget &)> &user)
{
    bool cameUp = false;
    bool leftOpen = false;
    QObject guard; // drops the pending call if show never runs an event loop
    QTimer::singleShot(0, &guard, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        cameUp = modal;
        if (!modal)
            return;
        user(*modal);
        leftOpen = modal && modal->isVisible();
        if (leftOpen)
            modal->hide();
    });
    show();
    return cameUp && !leftOpen;
}

// A key as the user types it: to the control that has the focus.
inline void press(QWidget &window, Qt::Key key)
{
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, key);
}

// A close asked for by the window system (a title-bar button, Alt+F4), as
// opposed to one made by the program.
inline void closeFromWindowSystem(QWidget &window)
{
    window.windowHandle()->close();
}
