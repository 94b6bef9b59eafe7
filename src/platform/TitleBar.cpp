#include "TitleBar.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(ZELVANO_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

namespace {
// The Motif window manager hints, as X11 window managers read them.
struct MotifWmHints
{
    quint32 flags;
    quint32 functions;
    quint32 decorations;
    qint32 inputMode;
    quint32 status;
};
constexpr quint32 HintFunctions = 1u << 0;
constexpr quint32 HintDecorations = 1u << 1;
constexpr quint32 FunctionMove = 1u << 2;
constexpr quint32 DecorationBorder = 1u << 1;
constexpr quint32 DecorationTitle = 1u << 3;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<quint16>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}
} // namespace

void requestCaptionOnlyTitleBar(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return; // not on X11
    const xcb_atom_t hintsAtom = atom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    // Moved, never resized, minimised, maximised or closed by the window
    // manager's own controls; decorated with a border and the caption.
    const MotifWmHints hints{HintFunctions | HintDecorations, FunctionMove,
                             DecorationBorder | DecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        hintsAtom, hintsAtom, 32, sizeof hints / 4, &hints);
    xcb_flush(connection);
}
#else
void requestCaptionOnlyTitleBar(QWidget &)
{
}
#endif
