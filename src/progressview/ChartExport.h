#pragma once

#include "progress/PlayedGuess.h"
#include "progress/ProgressSeries.h"

#include <QFont>
#include <QPalette>
#include <QSize>
#include <vector>

// The chart as it is seen, saved as a picture, and the guesses behind it as
// a table. Each throws Error naming the file and the reason on a failure,
// and leaves an existing file as it was.
namespace ChartExport {

struct Look
{
    QSize size;
    QPalette palette;
    QFont font;
    // Read by screen readers from the SVG file, as from the chart.
    QString title;
    QString description;
};

void savePng(const QString &fileName, const ProgressSeries &series, const Look &look);
void saveSvg(const QString &fileName, const ProgressSeries &series, const Look &look);
void saveCsv(const QString &fileName, const std::vector<PlayedGuess> &played);

} // namespace ChartExport
