/*
 * Leaves QT_QPA_PLATFORM alone when the user set it to anything non-empty; otherwise Qt tries xcb
 * first.
 */
#include "WindowSystem.h"

#include <QByteArray>

void preferX11WindowSystem()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
