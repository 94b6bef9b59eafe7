#include "StatusBar.h"

#include "Accessibility.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QTextDocument>

namespace {
// Room between a panel's sunken edge and its text.
constexpr int TextPadding = 2;
// Between neighbouring panels, so each reads as a box of its own.
constexpr int PanelGap = 2;
} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    // The grip would cover the last panel; the window's frame resizes it.
    setSizeGripEnabled(false);
}

void StatusBar::addPanel(const QString &key, const QString &text, float width, float minWidth)
{
    // The panels are placed by arrangePanels, not by the status bar's own
    // layout, which squeezes its widgets into each other when short of room.
    auto *label = new QLabel(text, this);
    label->setObjectName(key);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(0);
    label->setContentsMargins(TextPadding, 0, TextPadding, 0);
    m_panels.append(label);
    m_designWidths.append(Twips::toPixels(qMax(width, minWidth)));
    if (!key.isEmpty()) {
        // A label panel is read as part of the value panel after it.
        if (QLabel *caption = captionPanel(label))
            Accessibility::hide(caption);
        setPanelText(key, text);
    }
    arrangePanels();
    label->show();
}

QSize StatusBar::minimumSizeHint() const
{
    return QSize(0, QStatusBar::minimumSizeHint().height());
}

int StatusBar::panelCount() const
{
    return m_panels.size();
}

QString StatusBar::panelText(int position) const
{
    return m_panels.at(position - 1)->text();
}

QString StatusBar::panelText(const QString &key) const
{
    const QLabel *label = panel(key);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(const QString &key, const QString &text)
{
    QLabel *label = panel(key);
    if (!label)
        return;
    label->setText(text);
    // Read once and whole, "Tries 12": neither a bare number nor the label twice.
    QString caption = captionPanel(label) ? captionPanel(label)->text() : QString();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    Accessibility::setName(label, (caption.trimmed() + QLatin1Char(' ') + text).trimmed());
    arrangePanels();
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    arrangePanels();
}

void StatusBar::changeEvent(QEvent *event)
{
    QStatusBar::changeEvent(event);
    // Another font or style changes what the texts need.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        arrangePanels();
}

void StatusBar::arrangePanels()
{
    int left = 0;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        QLabel *label = m_panels.at(i);
        const int edges = label->width() - label->contentsRect().width();
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + edges;
        const int width = qMax(m_designWidths.at(i), needed);
        label->setGeometry(left, 0, width, height());
        left += width + PanelGap;
    }
}

QLabel *StatusBar::captionPanel(const QLabel *valuePanel) const
{
    const qsizetype position = m_panels.indexOf(valuePanel);
    if (position < 1 || !m_panels.at(position - 1)->objectName().isEmpty())
        return nullptr;
    return m_panels.at(position - 1);
}

void StatusBar::setPanelDescription(const QString &key, const QString &text)
{
    QLabel *label = panel(key);
    if (!label)
        return;
    // As rich text the tooltip wraps instead of running across the screen.
    label->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    Accessibility::setDescription(label, text);
}

QLabel *StatusBar::panel(const QString &key) const
{
    for (QLabel *label : m_panels) {
        if (!key.isEmpty() && label->objectName() == key)
            return label;
    }
    // Only a fault of the program asks for a panel it never added.
    qCritical("StatusBar: no panel %s", qUtf8Printable(key));
    Q_ASSERT_X(false, "StatusBar::panel", "no panel with this key");
    return nullptr;
}
