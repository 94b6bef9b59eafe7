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
    // The band always holds 0; at least one hit either way keeps a short
    // series from filling the plot with a hair's breadth.
    const auto [lowLine, highLine]
        = std::minmax_element(series.excess.begin(), series.excess.end());
    const double highest = std::max(
        {*highLine, *std::max_element(series.bandHigh.begin(), series.bandHigh.end()), 1.0});
    const double lowest = std::min(
        {*lowLine, *std::min_element(series.bandLow.begin(), series.bandLow.end()), -1.0});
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

std::vector<ChartDrawing::Column> ChartDrawing::columns() const
{
    std::vector<Column> columns;
    const qint64 guesses = m_series.guesses();
    const qint64 total = std::max<qint64>(guesses, 1);
    const int width = m_plot.width();
    columns.reserve(static_cast<size_t>(std::min<qint64>(width, guesses + 1)));
    int current = -1;
    for (qint64 n = 0; n <= guesses; ++n) {
        const auto i = static_cast<size_t>(n);
        const double value = m_series.excess[i];
        const int column = static_cast<int>((width - 1) * n / total);
        if (column != current) {
            current = column;
            columns.push_back(
                {xOf(n), value, value, value, value, m_series.bandLow[i], m_series.bandHigh[i]});
            continue;
        }
        Column &last = columns.back();
        last.low = std::min(last.low, value);
        last.high = std::max(last.high, value);
        last.last = value;
        last.bandLow = std::min(last.bandLow, m_series.bandLow[i]);
        last.bandHigh = std::max(last.bandHigh, m_series.bandHigh[i]);
    }
    return columns;
}

void ChartDrawing::paint(QPainter &painter, const QPalette &palette) const
{
    painter.save();
    painter.setFont(m_font);
    painter.fillRect(m_area, palette.color(QPalette::Base));
    const std::vector<Column> strokes = columns();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBand(painter, strokes, palette);
    paintLine(painter, strokes, palette);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintAxes(painter, palette);
    paintSittings(painter, palette);
    painter.restore();
}

void ChartDrawing::paintBand(
    QPainter &painter, const std::vector<Column> &columns, const QPalette &palette) const
{
    QPolygonF upper;
    QPolygonF lower;
    for (const Column &column : columns) {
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

void ChartDrawing::paintLine(
    QPainter &painter, const std::vector<Column> &columns, const QPalette &palette) const
{
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(columns.size()) * 4);
    for (const Column &column : columns) {
        line << QPointF(column.x, yOf(column.first));
        if (column.low != column.high) {
            line << QPointF(column.x, yOf(column.low)) << QPointF(column.x, yOf(column.high))
                 << QPointF(column.x, yOf(column.last));
        }
    }
    painter.setPen(
        QPen(palette.color(QPalette::Text), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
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
