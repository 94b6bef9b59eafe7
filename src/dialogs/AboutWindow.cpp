#include "AboutWindow.h"

#include "AutoSizeLabel.h"
#include "VersionInfo.h"
#include "platform/Accessibility.h"
#include "platform/OpenWindows.h"
#include "platform/ScaledPicture.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
const QColor LightYellow(255, 255, 192);
const QColor DarkBlue(0, 0, 128);

QFont titleFont()
{
    // Liberation Serif has the same metrics, for systems without the original.
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPointSizeF(24);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QFont detailFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

void setForeground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

// Labels have no background of their own, so the picture shows through.
AutoSizeLabel *makeLabel(const QString &name, const QString &caption, const QFont &font,
    const QColor &colour, float left, float top, QWidget *parent)
{
    auto *label = new AutoSizeLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    setForeground(label, colour);
    label->move(Twips::toPixels(left), Twips::toPixels(top));
    return label;
}
} // namespace

AboutWindow::AboutWindow(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_picture(loadScaledPicture(QStringLiteral(":/pictures/lake.jpg")))
{
    setFixedSize(Twips::toPixels(5970), Twips::toPixels(4470));
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().topLeft() + QPoint(Twips::toPixels(855), Twips::toPixels(1230)));

    // Created in reading order, which assistive technology follows. The
    // controls do not overlap but for the title and its shadow: the shadow
    // comes first, so the title is drawn over it.
    lbl_Title_Shadow = makeLabel(QStringLiteral("lbl_Title_Shadow"), QStringLiteral("Application"),
        titleFont(), DarkBlue, 1440, 690, this);
    lbl_Title = makeLabel(QStringLiteral("lbl_Title"), QStringLiteral("Application"), titleFont(),
        LightYellow, 1380, 645, this);
    connect(lbl_Title, &AutoSizeLabel::captionChanged, this, &AboutWindow::lbl_Title_Change);

    img_Icon = new QLabel(this);
    img_Icon->setObjectName(QStringLiteral("img_Icon"));
    img_Icon->setGeometry(Twips::toPixelRect(660, 660, 480, 480));

    // From (5415, 1365) to (660, 1365), one pixel wide.
    Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(Twips::toPixels(660), Twips::toPixels(1365),
        Twips::toPixels(5415) - Twips::toPixels(660), 1);
    Line1->setAutoFillBackground(true);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(Line1->backgroundRole(), LightYellow);
    Line1->setPalette(linePalette);

    lbl_Version = makeLabel(
        QStringLiteral("lbl_Version"), tr("Version"), detailFont(), LightYellow, 1380, 1830, this);
    lbl_Author = makeLabel(QStringLiteral("lbl_Author"), tr("Written by "), detailFont(),
        LightYellow, 1380, 2220, this);
    lbl_Copyright = makeLabel(QStringLiteral("lbl_Copyright"), QStringLiteral("Legal Copyright"),
        detailFont(), LightYellow, 1380, 2880, this);

    // The box has no caption, so a screen reader names it by the title; the
    // shadow would read the title twice, the icon and the line are decoration.
    setAccessibleName(QString::fromUtf8(App::Title));
    for (QWidget *decoration : std::initializer_list<QWidget *> {lbl_Title_Shadow, img_Icon, Line1})
        Accessibility::hide(decoration);

    cmd_OK = new QPushButton(tr("OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    cmd_OK->setGeometry(Twips::toPixelRect(4035, 3840, 1395, 375));
    cmd_OK->setDefault(true);
    connect(cmd_OK, &QPushButton::clicked, this, &AboutWindow::cmd_OK_Click);

    Form_Load();
}

void AboutWindow::reject()
{
    cmd_OK->click();
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void AboutWindow::Form_Load()
{
    if (const QWidget *mainWindow = OpenWindows::first())
        img_Icon->setPixmap(mainWindow->windowIcon().pixmap(img_Icon->size()));
    lbl_Title->setCaption(QString::fromUtf8(App::Title));
    lbl_Author->setCaption(lbl_Author->text() + QString::fromUtf8(App::CompanyName));
    lbl_Version->setCaption(lbl_Version->text() + QLatin1Char(' ')
        + QStringLiteral("%1.%2.%3").arg(App::Major).arg(App::Minor).arg(App::Revision));
    lbl_Copyright->setCaption(QString::fromUtf8(App::LegalCopyright));
}

void AboutWindow::lbl_Title_Change()
{
    lbl_Title_Shadow->setCaption(lbl_Title->text());
}

void AboutWindow::cmd_OK_Click()
{
    // Hiding ends the modal show; the owner of the show then discards the window.
    accept();
}
