#pragma once

#include "progress/ProgressSeries.h"

#include <QCoreApplication>
#include <QFont>
#include <QRect>

class QPainter;
class QPalette;

// The progress chart laid out in a rectangle: luck's band, the zero line,
// the line of hits above luck's average, the axes with their labels, the
// sittings marked along the guess axis, and the note on the band. It draws
// the same on a widget, an image and an SVG file. The series must outlive it.
// Laying it out passes over every guess; drawing it again does not.
class ChartDrawing
{
    Q_DECLARE_TR_FUNCTIONS(ChartDrawing)

public:
    ChartDrawing(const ProgressSeries &series, const QRect &area, const QFont &font);

    // In the palette's colours: Base behind, Text for the line, the axes and
    // the words, Highlight for the band.
    void paint(QPainter &painter, const QPalette &palette) const;

    // Where the data are drawn, and where a figure falls in it.
    QRect plotArea() const { return m_plot; }
    double xOf(qint64 guesses) const;
    double yOf(double excess) const;

    static QString guessAxisTitle();
    static QString hitsAxisTitle();

private:
    // Per pixel column of the plot, the extremes of what falls in it: a
    // million guesses draw as a few hundred short strokes.
    struct Column
    {
        double x;
        double first, low, high, last;
        double bandLow, bandHigh;
    };
    std::vector<Column> thinned() const;

    void paintBand(QPainter &painter, const QPalette &palette) const;
    void paintLine(QPainter &painter, const QPalette &palette) const;
    void paintAxes(QPainter &painter, const QPalette &palette) const;
    void paintSittings(QPainter &painter, const QPalette &palette) const;

    const ProgressSeries &m_series;
    QRect m_area;
    QFont m_font;
    QRect m_plot;
    QRect m_noteArea;
    double m_top = 1;
    double m_bottom = -1;
    double m_valueStep = 1;
    qint64 m_guessStep = 1;
    std::vector<Column> m_columns;
};
