#include "OpenWindows.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace {
QVector<QPointer<QWidget>> &windows()
{
    static QVector<QPointer<QWidget>> list;
    return list;
}
} // namespace

void OpenWindows::add(QWidget *window)
{
    windows().append(window);
}

QWidget *OpenWindows::first()
{
    // Windows that were destroyed drop out of the list by themselves.
    windows().removeAll(QPointer<QWidget>());
    return windows().isEmpty() ? nullptr : windows().constFirst().data();
}
