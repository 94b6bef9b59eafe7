#pragma once

#include <QDialog>
#include <map>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Lets the user choose how many cards are dealt, 2 to 5, showing the odds of
// a chance hit for the count selected. The caller sets Value, shows the
// dialog with exec() and reads OK and then Value. The dialog only hides when
// it closes, so one object serves every show and keeps its state between.
class NumberOfCards : public QDialog
{
    Q_OBJECT

public:
    explicit NumberOfCards(QWidget *parent = nullptr);

    quint8 Value() const;
    // At a show, a value below 2 is raised to 2. Above 5 there is no option
    // to select: none is selected, the odds are blank and the value stays
    // until the user selects a count.
    void SetValue(quint8 NewValue);
    // True when the dialog was last closed with OK.
    bool OK() const;

    // Esc and any close that does not come from the buttons (the window
    // manager, Alt+F4) press Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Activate();
    void fitOddsTexts();
    void opt_Count_Click(qint16 Index);
    void cmd_OK_Click();
    void cmd_Cancel_Click();

    QGroupBox *Frame1;
    // Indexed by the number of cards each button offers.
    std::map<int, QRadioButton *> opt_Count;
    QLabel *Label1 = nullptr;
    QLabel *lbl_Odds = nullptr;
    QPushButton *cmd_OK;
    QPushButton *cmd_Cancel;

    quint8 m_value = 0;
    bool m_ok = false;
    // Where the window manager's frame stood when the dialog last hid.
    std::optional<QPoint> m_lastFramePosition;
};
