#pragma once

class QWidget;

// Asks the window manager for a title bar that shows the caption only: no
// window menu, no minimise, maximise or close button. Qt's window flags say
// so on Windows; X11 window managers read the Motif hints, which Qt cannot
// set that way (a close button brings the window menu along). Call it before
// each show: Qt writes the hints again when it creates the native window.
void requestCaptionOnlyTitleBar(QWidget &window);
