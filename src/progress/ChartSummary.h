#pragma once

#include "ProgressSeries.h"

#include <QCoreApplication>

// The chart in words, for its note and for a screen reader.
class ChartSummary
{
    Q_DECLARE_TR_FUNCTIONS(ChartSummary)

public:
    // Where the line ends against luck's average and against the band.
    static QString lineEnd(const ProgressSeries &series);
    // What the band is and how it was worked out.
    static QString bandNote(const ProgressSeries &series);
    // The evidence of all sittings together, with the status bar's words
    // for what an evidence figure means.
    static QString combinedEvidence(double logEvidence);
};
