#pragma once

#include "progress/ProgressSeries.h"

#include <QWidget>
#include <memory>

class ChartDrawing;

// The progress chart on screen. A screen reader reads its name and a
// description: where the line ends against luck's band, and the evidence of
// all sittings together.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressChart(QWidget *parent = nullptr);
    ~ProgressChart() override;

    // Shows `series`, which must live until the next call or the chart's
    // end. Call again, with the same series too, once it has changed.
    void setProgress(const ProgressSeries &series, double combinedLogEvidence);
    const ProgressSeries &series() const { return *m_series; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void describe();

    const ProgressSeries *m_series;
    // Laid out once for the series, the size, the font and the language,
    // and drawn again from there on each repaint.
    std::unique_ptr<ChartDrawing> m_drawing;
    double m_combinedLogEvidence = 0;
};
