#pragma once

#include <QStatusBar>
#include <QVector>

class QLabel;

// A status bar of text panels in a row; panels with a key can be reached by it.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Width and minimum width in twips.
    void addPanel(const QString &key, const QString &text, float width, float minWidth);

    int panelCount() const;
    QString panelText(int position) const; // from 1, left to right
    QString panelText(const QString &key) const;
    void setPanelText(const QString &key, const QString &text);
    // What the panel's value means: its tooltip, and its description for
    // screen readers.
    void setPanelDescription(const QString &key, const QString &text);

    // The panels never make the window wider: a window narrower than the
    // panels cuts them off at its right edge.
    QSize minimumSizeHint() const override;

private:
    QLabel *panel(const QString &key) const;

    QVector<QLabel *> m_panels;
};
