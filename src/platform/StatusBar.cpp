#include "StatusBar.h"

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
    if (!key.isEmpty())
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
    // A screen reader says "Tries: 12", not a bare number.
    label->setAccessibleName(key + QStringLiteral(": ") + text);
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
