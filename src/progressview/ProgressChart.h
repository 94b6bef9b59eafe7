#pragma once

#include "progress/ProgressSeries.h"

#include <QWidget>

// The progress chart on screen. A screen reader reads its name and a
// description: where the line ends against luck's band, and the evidence of
// all sittings together.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressChart(QWidget *parent = nullptr);

    void setProgress(ProgressSeries series, double combinedLogEvidence);
    const ProgressSeries &series() const { return m_series; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void describe();

    ProgressSeries m_series;
    double m_combinedLogEvidence = 0;
};
