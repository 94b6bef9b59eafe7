#pragma once

#include <QDialog>
#include <QPixmap>

class AutoSizeLabel;
class QLabel;
class QPushButton;

// The window of the About box: the lake picture with the application's icon,
// title, version, company and copyright over it. It is built afresh for
// every show, so the texts that Form_Load extends start from their
// design-time prefixes each time.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *owner);

    // Esc and any other close press OK.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void lbl_Title_Change();
    void cmd_OK_Click();

    QPixmap m_picture;
    // Members in front-to-back order.
    QPushButton *cmd_OK;
    QWidget *Line1;
    AutoSizeLabel *lbl_Title;
    QLabel *img_Icon;
    AutoSizeLabel *lbl_Copyright;
    AutoSizeLabel *lbl_Author;
    AutoSizeLabel *lbl_Version;
    AutoSizeLabel *lbl_Title_Shadow;
};
