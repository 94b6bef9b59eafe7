/*
 * Gives the document a main window: the constructor registers a QWidget with OpenWindows and
 * attaches a CommonDialog set up for statistics files. answerFileDialogs replaces the process-wide
 * dialog handler, which the destructor resets.
 */
#include "StandInMainWindow.h"

#include "filename/StatisticsFileDialog.h"
#include "platform/CommonDialog.h"
#include "platform/OpenWindows.h"

StandInMainWindow::StandInMainWindow()
{
    OpenWindows::add(&m_window);
    applyStatisticsFileDialogSettings(*new CommonDialog(&m_window));
}

StandInMainWindow::~StandInMainWindow()
{
    setFileDialogHandler({});
}

void StandInMainWindow::answerFileDialogs(const QString &path, std::function<void()> meanwhile)
{
    setFileDialogHandler([path, meanwhile](const FileDialogRequest &) -> std::optional<QString> {
        if (meanwhile)
            meanwhile();
        return path;
    });
}

QString StandInMainWindow::caption() const
{
    return m_window.windowTitle();
}
