#include "FrameFixture.h"

#include "platform/PictureButton.h"
#include "platform/StatusBar.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

// The main window on a real X display: what the user sees of the table, the
// cards and the score before the first guess.
class WindowOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void looksAsDesigned();
};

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
    const QStringList texts{"Tries:", "0", "Hits:", "0", "Percentage:", "0%", "Expected:", "50%"};
    const QList<QLabel *> panels = frame.StatusBar1->findChildren<QLabel *>();
    QCOMPARE(panels.size(), texts.size());
    for (int i = 0; i < panels.size(); ++i) {
        QCOMPARE(panels.at(i)->text(), texts.at(i));
        QVERIFY(panels.at(i)->isVisible());
        const int needed = panels.at(i)->fontMetrics().horizontalAdvance(texts.at(i));
        QVERIFY2(panels.at(i)->contentsRect().width() >= needed, qPrintable(texts.at(i)));
    }
}

QTEST_MAIN(WindowOnScreenTest)
#include "tst_windowonscreen.moc"
