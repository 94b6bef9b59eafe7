#pragma once

class QWidget;

// The About box. One object serves the whole run; its window is built for
// each show and discarded when the user presses OK.
class About
{
public:
    // Modal; returns once the box has been closed with OK (Enter and Esc
    // included).
    void Show(QWidget *owner);
};
