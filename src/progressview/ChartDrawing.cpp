#include "ChartDrawing.h"

#include "progress/ChartSummary.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// The share of Highlight in the band's fill over Base.
constexpr double BandShade = 0.35;
// Room asked for each label of the guess axis, in label widths.
constexpr double LabelSpacing = 2.5;
// About this many steps up the hits axis, so its labels never crowd.
constexpr int ValueSteps = 5;
// The line of hits above luck, in pixels.
constexpr double LineWidth = 2;
// Guesses closer than this many pixels are drawn as strokes per column.
constexpr int DenseSpacing = 4;

// The step of 1, 2 or 5 times a power of ten at or above `raw`.
double niceStep(double raw)
{
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power * (1 + 1e-9))
            return factor * power;
    }
    return 10 * power;
}

QColor mixed(const QColor &base, const QColor &over, double share)
{
    return QColor::fromRgbF(base.redF() + (over.redF() - base.redF()) * share,
        base.greenF() + (over.greenF() - base.greenF()) * share,
        base.blueF() + (over.blueF() - base.blueF()) * share);
}

QString valueLabel(double value, double step)
{
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    // -0 reads as 0.
    return QLocale().toString(std::abs(value) < step / 2 ? 0.0 : value, 'f', decimals);
}

} // namespace

ChartDrawing::ChartDrawing(const ProgressSeries &series, const QRect &area, const QFont &font)
    : m_series(series)
    , m_area(area)
    , m_font(font)
{
    // At least one hit either way keeps a short series from filling the
    // plot with a hair's breadth.
    const double highest = std::max(series.highest, 1.0);
    const double lowest = std::min(series.lowest, -1.0);
    m_valueStep = niceStep((highest - lowest) / ValueSteps);
    m_top = std::ceil(highest / m_valueStep - 1e-9) * m_valueStep;
    m_bottom = std::floor(lowest / m_valueStep + 1e-9) * m_valueStep;

    const QFontMetrics metrics(font);
    const int gap = metrics.height() / 2;
    int valueLabelWidth = 0;
    for (double value = m_bottom; value <= m_top + m_valueStep / 2; value += m_valueStep) {
        valueLabelWidth
            = std::max(valueLabelWidth, metrics.horizontalAdvance(valueLabel(value, m_valueStep)));
    }
    const qint64 guesses = std::max<qint64>(series.guesses(), 1);
    const int guessLabelWidth
        = metrics.horizontalAdvance(QLocale().toString(std::max<qint64>(guesses, 10)));

    const int noteWidth = std::max(1, area.width() - 2 * gap);
    const int noteHeight = metrics
                               .boundingRect(QRect(0, 0, noteWidth, area.height()),
                                   Qt::TextWordWrap, ChartSummary::bandNote(series))
                               .height();
    m_noteArea = QRect(area.left() + gap, area.bottom() - gap - noteHeight, noteWidth, noteHeight);

    // From the left: the hits axis's title turned upright, its labels; from
    // the bottom: the note, the guess axis's title, its labels.
    const int left = area.left() + gap + metrics.height() + gap + valueLabelWidth + gap;
    const int right = area.right() - std::max(gap, guessLabelWidth / 2 + 1);
    const int top = area.top() + metrics.height();
    const int bottom = m_noteArea.top() - gap - 2 * metrics.height() - 2 * gap;
    m_plot = QRect(QPoint(left, top), QPoint(std::max(left + 1, right), std::max(top + 1, bottom)));

    const double guessesPerLabel
        = LabelSpacing * guessLabelWidth * guesses / static_cast<double>(m_plot.width());
    m_guessStep = std::max<qint64>(1, std::llround(niceStep(std::max(1.0, guessesPerLabel))));
    m_columns = thinned();
}

double ChartDrawing::xOf(qint64 guesses) const
{
    const qint64 total = std::max<qint64>(m_series.guesses(), 1);
    return m_plot.left() + (m_plot.width() - 1) * static_cast<double>(guesses) / total;
}

double ChartDrawing::yOf(double excess) const
{
    return m_plot.top() + (m_plot.height() - 1) * (m_top - excess) / (m_top - m_bottom);
}

QString ChartDrawing::guessAxisTitle()
{
    return tr("Guesses");
}

QString ChartDrawing::hitsAxisTitle()
{
    return tr("Hits above luck's average");
}

std::vector<ChartDrawing::Column> ChartDrawing::thinned() const
{
    // Column c holds the guess counts n with floor((width - 1) n / total) = c.
    std::vector<Column> columns;
    const qint64 guesses = m_series.guesses();
    const qint64 total = std::max<qint64>(guesses, 1);
    const qint64 lastColumn = m_plot.width() - 1;
    columns.reserve(static_cast<size_t>(std::min<qint64>(lastColumn + 1, guesses + 1)));
    qint64 from = 0;
    for (qint64 column = 0; column <= lastColumn && from <= guesses; ++column) {
        // The first count of the next column: ceil((column + 1) total / (width - 1)).
        const qint64 to = lastColumn == 0
            ? guesses + 1
            : std::min(guesses + 1, ((column + 1) * total + lastColumn - 1) / lastColumn);
        if (to <= from)
            continue;
        const auto first = static_cast<size_t>(from);
        const auto end = static_cast<size_t>(to);
        const double *excess = m_series.excess.data();
        const double *bandLow = m_series.bandLow.data();
        const double *bandHigh = m_series.bandHigh.data();
        Column stroke {xOf(from), excess[first], excess[first], excess[first], excess[end - 1],
            bandLow[first], bandHigh[first]};
        // Plain loops over values, which the compiler turns into vector code.
        for (size_t i = first; i < end; ++i) {
            stroke.low = std::min(stroke.low, excess[i]);
            stroke.high = std::max(stroke.high, excess[i]);
            stroke.bandLow = std::min(stroke.bandLow, bandLow[i]);
            stroke.bandHigh = std::max(stroke.bandHigh, bandHigh[i]);
        }
        columns.push_back(stroke);
        from = to;
    }
    return columns;
}

void ChartDrawing::paint(QPainter &painter, const QPalette &palette) const
{
    painter.save();
    painter.setFont(m_font);
    painter.fillRect(m_area, palette.color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    paintBand(painter, palette);
    paintLine(painter, palette);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintAxes(painter, palette);
    paintSittings(painter, palette);
    painter.restore();
}

void ChartDrawing::paintBand(QPainter &painter, const QPalette &palette) const
{
    QPolygonF upper;
    QPolygonF lower;
    for (const Column &column : m_columns) {
        upper << QPointF(column.x, yOf(column.bandHigh));
        lower << QPointF(column.x, yOf(column.bandLow));
    }
    QPolygonF band = upper;
    for (auto point = lower.crbegin(); point != lower.crend(); ++point)
        band << *point;
    const QColor highlight = palette.color(QPalette::Highlight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(palette.color(QPalette::Base), highlight, BandShade));
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(highlight, 1));
    painter.drawPolyline(upper);
    painter.drawPolyline(lower);

    // Luck's average: the line a player without foresight wanders about.
    // It runs along whole pixels, sharp in any colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette.color(QPalette::Text), 1, Qt::DashLine));
    const int zero = qRound(yOf(0));
    painter.drawLine(m_plot.left(), zero, m_plot.right(), zero);
    painter.setRenderHint(QPainter::Antialiasing);
}

void ChartDrawing::paintLine(QPainter &painter, const QPalette &palette) const
{
    const QColor text = palette.color(QPalette::Text);
    if (m_series.guesses() * DenseSpacing < m_plot.width()) {
        // Few guesses, far apart: a smooth line through each.
        QPolygonF line;
        for (const Column &column : m_columns)
            line << QPointF(column.x, yOf(column.first));
        painter.setPen(QPen(text, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        return;
    }
    // Guesses a few pixels apart or closer: in each column a stroke from
    // the lowest to the highest figure in it, reaching back to where the
    // column before ended, so the strokes join. Smoothing such a zigzag
    // would cost many times more and show nothing more.
    double before = m_columns.front().first;
    double beforeX = m_columns.front().x;
    for (const Column &column : m_columns) {
        const double top = yOf(std::max(column.high, before));
        const double bottom = yOf(std::min(column.low, before));
        painter.fillRect(QRectF(beforeX - LineWidth / 2, top - LineWidth / 2,
                             column.x - beforeX + LineWidth, bottom - top + LineWidth),
            text);
        before = column.last;
        beforeX = column.x;
    }
}

void ChartDrawing::paintAxes(QPainter &painter, const QPalette &palette) const
{
    const QColor text = palette.color(QPalette::Text);
    const QFontMetrics metrics(m_font);
    const int gap = metrics.height() / 2;
    const int tick = gap / 2 + 1;
    painter.setPen(text);
    painter.drawRect(m_plot.adjusted(0, 0, -1, -1));

    for (double value = m_bottom; value <= m_top + m_valueStep / 2; value += m_valueStep) {
        const int y = qRound(yOf(value));
        painter.drawLine(m_plot.left() - tick, y, m_plot.left(), y);
        const QRect label(m_area.left(), y - metrics.height() / 2,
            m_plot.left() - gap - m_area.left(), metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, valueLabel(value, m_valueStep));
    }
    const QLocale locale;
    for (qint64 guesses = 0; guesses <= m_series.guesses(); guesses += m_guessStep) {
        const int x = qRound(xOf(guesses));
        painter.drawLine(x, m_plot.bottom(), x, m_plot.bottom() + tick);
        const QString label = locale.toString(guesses);
        const int width = metrics.horizontalAdvance(label);
        painter.drawText(QRect(x - width, m_plot.bottom() + gap, 2 * width, metrics.height()),
            Qt::AlignCenter, label);
    }

    const QRect guessTitle(m_plot.left(), m_plot.bottom() + gap + metrics.height() + gap,
        m_plot.width(), metrics.height());
    painter.drawText(guessTitle, Qt::AlignCenter, guessAxisTitle());
    painter.save();
    painter.translate(m_area.left() + gap, m_plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-m_plot.height() / 2, 0, m_plot.height(), metrics.height()),
        Qt::AlignCenter, hitsAxisTitle());
    painter.restore();

    painter.drawText(m_noteArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
        ChartSummary::bandNote(m_series));
}

void ChartDrawing::paintSittings(QPainter &painter, const QPalette &palette) const
{
    // A mark up from the guess axis where each sitting after the first begins.
    const int length = QFontMetrics(m_font).height() / 2;
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
    for (qint64 start : m_series.sittingStarts) {
        const int x = qRound(xOf(start));
        painter.drawLine(x, m_plot.bottom() - length, x, m_plot.bottom());
    }
}
