#include "StatisticsFileDialog.h"

#include "platform/CommonDialog.h"

void applyStatisticsFileDialogSettings(CommonDialog &dialog)
{
    dialog.setDefaultExt(QStringLiteral("zelv"));
    dialog.setFilter(QStringLiteral("Zelvano files|*.zelv|All files|*.*"));
}
