#include "ProgressChart.h"

#include "ChartDrawing.h"
#include "progress/ChartSummary.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
// An empty series to point at before setProgress is first called, so m_series is never null and
// describe can already run in the constructor.
const ProgressSeries NoGuesses;
}

// Shows a ProgressSeries in a widget by keeping a laid-out ChartDrawing and repainting from it.
// setProgress, a resize, and a font, locale or language change drop that layout, and the next
// paint builds it again. The accessible description is rebuilt on each new series and on a
// language change.
ProgressChart::ProgressChart(QWidget *parent)
    : QWidget(parent)
    , m_series(&NoGuesses)
{
    // Reachable by Tab, so a screen reader comes to its description.
    setFocusPolicy(Qt::TabFocus);
    // The drawing fills the whole widget with Base first, so Qt need not clear the background
    // before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    describe();
}

ProgressChart::~ProgressChart() = default;

void ProgressChart::setProgress(const ProgressSeries &series, double combinedLogEvidence)
{
    m_drawing.reset();
    m_series = &series;
    m_combinedLogEvidence = combinedLogEvidence;
    describe();
    update();
}

QSize ProgressChart::sizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 22);
}

QSize ProgressChart::minimumSizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 12);
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    if (!m_drawing)
        m_drawing = std::make_unique<ChartDrawing>(*m_series, rect(), font());
    QPainter painter(this);
    m_drawing->paint(painter, palette());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Inset by a pixel so the focus frame sits inside the widget's edge.
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ProgressChart::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        describe();
        m_drawing.reset();
        break;
    case QEvent::FontChange:
    case QEvent::LocaleChange:
        m_drawing.reset();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void ProgressChart::resizeEvent(QResizeEvent *event)
{
    m_drawing.reset();
    QWidget::resizeEvent(event);
}

void ProgressChart::describe()
{
    setAccessibleName(tr("Progress against luck"));
    setAccessibleDescription(ChartSummary::lineEnd(*m_series) + QLatin1Char(' ')
        + ChartSummary::combinedEvidence(m_combinedLogEvidence));
}
