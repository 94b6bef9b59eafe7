#include "StatusBar.h"

#include "Accessibility.h"
#include "Error.h"
#include "Twips.h"

#include <QLabel>
#include <QTextDocument>

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
}

void StatusBar::addPanel(const QString &key, const QString &text, float width, float minWidth)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(key);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A panel is at least as wide as its width; a text that needs more room
    // (a wider font than the one the widths were made for) widens it rather
    // than being cut.
    label->setMinimumWidth(Twips::toPixels(qMax(width, minWidth)));
    addWidget(label);
    m_panels.append(label);
    if (key.isEmpty())
        return;
    // A label panel is read as part of the value panel after it.
    if (QLabel *caption = captionPanel(label))
        Accessibility::hide(caption);
    setPanelText(key, text);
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
    return panel(key)->text();
}

void StatusBar::setPanelText(const QString &key, const QString &text)
{
    QLabel *label = panel(key);
    label->setText(text);
    // Read once and whole, "Tries 12": neither a bare number nor the label twice.
    QString caption = captionPanel(label) ? captionPanel(label)->text() : QString();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    Accessibility::setName(label, (caption.trimmed() + QLatin1Char(' ') + text).trimmed());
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
    // As rich text the tooltip wraps instead of running across the screen.
    label->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    label->setAccessibleDescription(text);
}

QLabel *StatusBar::panel(const QString &key) const
{
    for (QLabel *label : m_panels) {
        if (!key.isEmpty() && label->objectName() == key)
            return label;
    }
    throw Error(tr("The status bar has no panel %1.").arg(key));
}
