/*
 * Builds a widget that owns a CommonDialog as its child, sets that dialog up for statistics files
 * and registers itself with OpenWindows.
 */
#include "StandInMainWindow.h"

#include "VersionInfo.h"
#include "filename/StatisticsFileDialog.h"
#include "platform/CommonDialog.h"
#include "platform/OpenWindows.h"

StandInMainWindow::StandInMainWindow()
    : m_fileDialog(new CommonDialog(this))
{
    setWindowTitle(QLatin1String(App::Title));
    applyStatisticsFileDialogSettings(*m_fileDialog);
    OpenWindows::add(this);
}

CommonDialog &StandInMainWindow::fileDialog() const
{
    return *m_fileDialog;
}
