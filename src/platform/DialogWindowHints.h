#pragma once

class QWidget;

// Asks the window manager for a plain dialog window: a title bar that shows
// the caption only (no window menu, no minimise, maximise or close button)
// and no entry in the task bar. Qt's window flags say so on Windows; X11
// window managers read the Motif hints and the window state, which Qt cannot
// set that way (a close button brings the window menu along). Call it before
// each show: Qt writes the hints again when it creates the native window.
void requestPlainDialogWindow(QWidget &dialog);
