#pragma once

class QWidget;

// Keeps a top-level widget's window states in step with its native
// window's. Qt's own title bars on Wayland minimise and maximise the native
// window directly, and the widget would hear nothing of it: its changeEvent
// now sees those changes as it sees a window manager's.
void keepWindowStatesInStep(QWidget &window);
