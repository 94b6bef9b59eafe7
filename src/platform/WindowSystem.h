#pragma once

// Chooses X11 (through XWayland) over native Wayland where a desktop offers
// both, unless the user chose a window system through QT_QPA_PLATFORM. Qt's
// own title bars on Wayland offer a minimise button on dialogs that block
// the main window and a maximise button that the main window must refuse;
// the desktop's X11 title bars honour the window's wishes. Without an X
// server Qt still runs natively on Wayland. Call before the application
// object is created.
void preferX11WindowSystem();
