#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A headless Wayland compositor of the test's own (weston), next to the X
// desktop the test runs on: a desktop that offers both window systems, as
// GNOME and KDE on Wayland do with XWayland.
class WaylandCompositor
{
public:
    ~WaylandCompositor();

    // Empty when the compositor runs, else why it could not start.
    QString start();
    // The environment of a program in the Wayland session: WAYLAND_DISPLAY,
    // XDG_RUNTIME_DIR and the session's type and desktop.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
    QProcess m_compositor;
};
