#pragma once

#include <QWidget>

class CommonDialog;

// What documents and file naming expect of the main window: the
// application's first open window, with the statistics file dialog among its
// children and the window's design-time caption. Destroying it takes it off
// the list of open windows, so each test can make a fresh one.
class StandInMainWindow : public QWidget
{
public:
    StandInMainWindow();

    CommonDialog &fileDialog() const;

private:
    CommonDialog *m_fileDialog;
};
