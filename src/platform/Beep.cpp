#include "Beep.h"

#include <QApplication>

SystemBeeper::SystemBeeper()
    : m_bell([] {
        // Qt's beep talks to the display, which belongs to the UI thread.
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
    })
{
}

void SystemBeeper::Beep()
{
    m_bell.ring();
}
