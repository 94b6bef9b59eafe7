/*
 * Gives the main window's file dialog its statistics-file extension and filter list.
 */
#include "StatisticsFileDialog.h"

#include "platform/CommonDialog.h"

#include <QCoreApplication>

void applyStatisticsFileDialogSettings(CommonDialog &dialog)
{
    dialog.setDefaultExt(QStringLiteral("zelv"));
    // The filter text is translated in the "Filename" context.
    dialog.setFilter(QCoreApplication::translate("Filename", "Zelvano files|*.zelv|All files|*.*"));
}
