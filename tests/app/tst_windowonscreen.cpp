#include "FrameFixture.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The main window on a real X display: what the user sees of the table, the
// cards and the score before the first guess.
class WindowOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void looksAsDesigned();
    void statusBarTextsNeverCutOrOverlap_data();
    void statusBarTextsNeverCutOrOverlap();
    void cleanup();
};

namespace {

struct PanelView
{
    QString text;
    QRect rect; // in the status bar
    int textWidth; // what the text needs
    int roomForText;
};

QVector<PanelView> panelsOf(const StatusBar &bar)
{
    QVector<PanelView> panels;
    for (QLabel *label : bar.findChildren<QLabel *>())
        panels.append({label->text(), label->geometry(),
            label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()});
    return panels;
}

// Every text has its whole width, and each panel ends before the next begins.
void verifyReadable(const QVector<PanelView> &panels)
{
    for (qsizetype i = 0; i < panels.size(); ++i) {
        const PanelView &panel = panels.at(i);
        QVERIFY2(panel.roomForText >= panel.textWidth,
            qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                           .arg(panel.text)
                           .arg(panel.textWidth)
                           .arg(panel.roomForText)));
        if (i > 0)
            QVERIFY2(panels.at(i - 1).rect.right() < panel.rect.left(),
                qPrintable(QStringLiteral("\"%1\" runs into \"%2\"")
                               .arg(panels.at(i - 1).text, panel.text)));
    }
}

} // namespace

void WindowOnScreenTest::looksAsDesigned()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTest::qWait(200);
    const QImage shot = frame.screen()->grabWindow(frame.winId()).toImage();
    const qreal scale = shot.width() / qreal(frame.width());
    const auto pixel = [&](QWidget *widget, QPoint at) {
        const QPoint p = widget->mapTo(&frame, at) * scale;
        return QColor(shot.pixel(p)).rgb();
    };
    const QRgb green = qRgb(0, 128, 0);

    QWidget *table = frame.centralWidget();
    QCOMPARE(pixel(table, QPoint(2, 2)), green);
    QCOMPARE(pixel(table, QPoint(table->width() - 3, table->height() - 3)), green);

    for (int i = 1; i <= 2; ++i) {
        Image *card = frame.Card(i);
        QCOMPARE(card->geometry(),
            Twips::toPixelRect(card->Left(), card->Top(), card->Width(), card->Height()));
        QCOMPARE(card->size(), QSize(129, 200));
        // The curved corners show the table; the middle shows the picture.
        QCOMPARE(pixel(card, QPoint(0, 0)), green);
        QCOMPARE(pixel(card, QPoint(128, 0)), green);
        QCOMPARE(pixel(card, QPoint(0, 199)), green);
        QCOMPARE(pixel(card, QPoint(128, 199)), green);
        QVERIFY(pixel(card, QPoint(64, 100)) != green);
    }
    QVERIFY(!frame.CardBack->isVisible() && !frame.CircleCard->isVisible());

    // The status bar along the whole bottom edge, its panels readable.
    QCOMPARE(frame.StatusBar1->geometry().bottom(), frame.height() - 1);
    QCOMPARE(frame.StatusBar1->width(), frame.width());
    const QStringList texts {"Tries:", "0", "Hits:", "0", "Percentage:", "0%", "Expected:", "50%"};
    const QList<QLabel *> panels = frame.StatusBar1->findChildren<QLabel *>();
    QCOMPARE(panels.size(), texts.size());
    for (int i = 0; i < panels.size(); ++i) {
        QCOMPARE(panels.at(i)->text(), texts.at(i));
        QVERIFY(panels.at(i)->isVisible());
        const int needed = panels.at(i)->fontMetrics().horizontalAdvance(texts.at(i));
        QVERIFY2(panels.at(i)->contentsRect().width() >= needed, qPrintable(texts.at(i)));
    }
}

void WindowOnScreenTest::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void WindowOnScreenTest::statusBarTextsNeverCutOrOverlap_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("tries"); // all of them hits: the widest texts

    // fr_FR groups digits with a narrow no-break space; de_DE brings the
    // program's German labels.
    for (const char *locale : {"en_US", "fr_FR", "de_DE"}) {
        for (int tries : {0, 9999, 10000, 32766})
            QTest::addRow("%s, %d", locale, tries) << QString::fromLatin1(locale) << tries;
    }
}

void WindowOnScreenTest::statusBarTextsNeverCutOrOverlap()
{
    QFETCH(QString, locale);
    QFETCH(int, tries);
    QLocale::setDefault(QLocale(locale));
    // Installed for this case only, where the program has a translation.
    QTranslator translation;
    if (translation.load(QLocale(), QStringLiteral("zelvano"), QStringLiteral("_"),
            QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&translation);
    QCOMPARE(translation.isEmpty(), locale != QLatin1String("de_DE"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hits.zelv"));
    QVERIFY(TestFiles::write(path, QByteArray("1,1\r\n").repeated(tries)));

    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.Document()->OnOpenDocument(path));
    const StatusBar &bar = *frame.StatusBar1;
    if (tries > 0) {
        QCOMPARE(bar.panelText(StatusBarPanel::Tries), QLocale().toString(tries));
        QCOMPARE(bar.panelText(StatusBarPanel::Percentage), QStringLiteral("100%"));
    }

    // The design width: all eight panels whole, inside the window.
    QTRY_COMPARE(frame.centralWidget()->width(), Twips::toPixels(6345));
    const QVector<PanelView> design = panelsOf(bar);
    QCOMPARE(design.size(), 8);
    verifyReadable(design);
    QVERIFY2(design.last().rect.right() < bar.width(), "the last panel is cut at the design width");

    // The narrowest the window goes: the panels keep their places and the
    // window's edge cuts off what does not fit.
    frame.resize(1, frame.height());
    QTRY_COMPARE(frame.frameGeometry().width(), Twips::toPixels(frame.MinimumWidth()));
    QTRY_COMPARE(bar.width(), frame.width());
    const QVector<PanelView> narrow = panelsOf(bar);
    verifyReadable(narrow);
    for (qsizetype i = 0; i < narrow.size(); ++i)
        QCOMPARE(narrow.at(i).rect, design.at(i).rect);
}

QTEST_MAIN(WindowOnScreenTest)
#include "tst_windowonscreen.moc"
