#pragma once

#include <QLatin1StringView>
#include <QStatusBar>
#include <QVector>

class QLabel;

// The keys of the main window's value panels, which are also the panels'
// object names.
namespace StatusBarPanel {
inline constexpr QLatin1StringView Tries("Tries");
inline constexpr QLatin1StringView Hits("Hits");
inline constexpr QLatin1StringView Percentage("Percentage");
inline constexpr QLatin1StringView Expected("Expected");
} // namespace StatusBarPanel

// A status bar of text panels in a row from its left edge; panels with a key
// can be reached by it. A panel is as wide as its design width, or wider
// when its text needs more room, so no text is ever cut or drawn over
// another. Panels keep their places whatever the window's width: a window
// narrower than the row cuts the last panels off at its right edge.
// A panel without a key right before a keyed one is its label: assistive
// technology reads the pair as one text, the label and the value.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Width and minimum width in twips.
    void addPanel(const QString &key, const QString &text, float width, float minWidth);

    int panelCount() const;
    QString panelText(int position) const; // from 1, left to right
    // A key no panel has is a fault of the program: it is logged, and a
    // debug build stops there; otherwise the text is empty and a change is
    // dropped.
    QString panelText(const QString &key) const;
    void setPanelText(const QString &key, const QString &text);
    // What the panel's value means: its tooltip, and its description for
    // screen readers.
    void setPanelDescription(const QString &key, const QString &text);

    // The panels never make the window wider.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *panel(const QString &key) const;
    void arrangePanels();
    // The keyless label panel right before a value panel, if there is one.
    QLabel *captionPanel(const QLabel *valuePanel) const;

    QVector<QLabel *> m_panels;
    QVector<int> m_designWidths; // pixels, by position
};
