/*
 * Asks an X11 window manager, over xcb, for a moved-only, captioned dialog without a task bar
 * entry; without X11 the function does nothing. Atoms are looked up by name with a blocking round
 * trip, and a failed lookup gives XCB_ATOM_NONE, which skips that step. The window's current state
 * list is read first and written back with the one state added, so the states already set are
 * kept.
 */
#include "DialogWindowHints.h"

#include <QGuiApplication>
#include <QVector>
#include <QWidget>

#if defined(ZELVANO_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

namespace {
// The Motif window manager hints, as X11 window managers read them.
struct MotifWmHints
{
    // Five 32-bit fields in this order, written as format-32 data: sizeof hints / 4 gives 20 / 4 =
    // 5 items.
    quint32 flags;
    quint32 functions;
    quint32 decorations;
    qint32 inputMode;
    quint32 status;
};
// These flag bits say which of the following fields the window manager should read.
constexpr quint32 HintFunctions = 1u << 0;
constexpr quint32 HintDecorations = 1u << 1;
constexpr quint32 FunctionMove = 1u << 2;
constexpr quint32 DecorationBorder = 1u << 1;
constexpr quint32 DecorationTitle = 1u << 3;

// A null reply gives XCB_ATOM_NONE. free() of null does nothing.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, false, static_cast<quint16>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

QVector<xcb_atom_t> atomList(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    // The length counts 32-bit units from offset 0, so up to 1024 atoms are read.
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, false, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    QVector<xcb_atom_t> atoms;
    // Any other format or type leaves the list empty, so only the skip state is written.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        atoms = QVector<xcb_atom_t>(values, values + reply->value_len);
    }
    free(reply);
    return atoms;
}
} // namespace

void requestPlainDialogWindow(QWidget &dialog)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return; // not on X11
    // winId() makes the native window if there is none yet.
    const auto window = static_cast<xcb_window_t>(dialog.winId());

    // Moved, never resized, minimised, maximised or closed by the window
    // manager's own controls; decorated with a border and the caption.
    if (const xcb_atom_t hintsAtom = atom(connection, "_MOTIF_WM_HINTS")) {
        const MotifWmHints hints {HintFunctions | HintDecorations, FunctionMove,
            DecorationBorder | DecorationTitle, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hintsAtom, hintsAtom, 32,
            sizeof hints / 4, &hints);
    }

    // Read by the window manager when the window is mapped; Qt adds its own
    // states to what it finds.
    const xcb_atom_t stateAtom = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (stateAtom && skipTaskbar) {
        QVector<xcb_atom_t> states = atomList(connection, window, stateAtom);
        // Already present: no duplicate, and no write.
        if (!states.contains(skipTaskbar)) {
            states.append(skipTaskbar);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, stateAtom, XCB_ATOM_ATOM,
                32, static_cast<quint32>(states.size()), states.constData());
        }
    }
    // Requests are buffered and nothing here waits for a reply, so they are sent now.
    xcb_flush(connection);
}
#else
void requestPlainDialogWindow(QWidget &) { }
#endif
