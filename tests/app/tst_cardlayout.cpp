/*
 * Checks how the frame lays out its row of cards as the count changes. It covers card positions
 * and sizes in twips, the minimum window width, centring of the row in the client area and of the
 * window on the screen, and what must stay put. Window-geometry comparisons allow one pixel of
 * slack because the window is placed in whole pixels.
 */
#include "FrameFixture.h"

#include "platform/PictureButton.h"
#include "platform/StatusBar.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// One pixel, in twips: what the window's whole-pixel geometry can be off by.
constexpr float Pixel = Twips::PerPixel;

// Left edge, in twips, that centres the window's outer width on its screen: the screen's left plus
// half the space left over.
float screenCentreLeft(const Frame &frame)
{
    const float screenWidth = Twips::fromPixels(frame.screen()->geometry().width());
    return Twips::fromPixels(frame.screen()->geometry().x())
        + (screenWidth - frame.outerWidth()) / 2;
}

} // namespace

class CardLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void laysOutTheRow_data();
    void laysOutTheRow();
    void fewerCardsKeepTheWindowWidth();
    void aWindowDraggedNarrowerReturnsToTheMinimumWidth();
    void onlyWidthAndLeftEdgeChange();
    void newCardsCopyCardOneDuringAReveal();
    void theSameCountAgainLaysOutAndResets();
    void minimisedNothingFails();
};

void CardLayoutTest::laysOutTheRow_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QString>("expected");
    // Row width is cards × 1935 plus a 300 gap between each neighbouring pair; for 3 cards, 5805 +
    // 600 = 6405. The minimum width is 1300 more in every row, and the expected percentage is 1
    // over the card count.
    QTest::newRow("2") << 2 << 4170 << 5470 << QStringLiteral("50%");
    QTest::newRow("3") << 3 << 6405 << 7705 << QStringLiteral("33%");
    QTest::newRow("4") << 4 << 8640 << 9940 << QStringLiteral("25%");
    QTest::newRow("5") << 5 << 10875 << 12175 << QStringLiteral("20%");
}

void CardLayoutTest::laysOutTheRow()
{
    QFETCH(int, cards);
    QFETCH(int, rowWidth);
    QFETCH(int, minimumWidth);
    QFETCH(QString, expected);

    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(static_cast<quint8>(cards));

    QCOMPARE(frame.CardCount(), quint8(cards));
    QCOMPARE(frame.MinimumWidth(), minimumWidth);
    // Half a pixel of slack, since the twip minimum is rounded to whole pixels.
    QVERIFY(frame.outerWidth() >= minimumWidth - Pixel / 2);
    QVERIFY(frame.Card(cards + 1) == nullptr);

    // Centred row with 300-twip gaps, every card at card 1's height.
    const float left = (frame.clientWidth() - rowWidth) / 2;
    QCOMPARE(frame.Card(1)->Left(), left);
    for (int i = 1; i <= cards; ++i) {
        QVERIFY(frame.Card(i)->isVisible());
        QCOMPARE(frame.Card(i)->Width(), 1935.0f);
        // Cards step by 1935 + 300 = 2235 twips, so card 3 starts at left + 4470.
        QCOMPARE(frame.Card(i)->Left(), left + (i - 1) * (1935 + 300));
        QCOMPARE(frame.Card(i)->Top(), 360.0f);
        // The pixel position must be the conversion of the twip position, not placed separately.
        QCOMPARE(frame.Card(i)->x(), Twips::toPixels(frame.Card(i)->Left()));
    }
    QCOMPARE(frame.Card(cards)->Left() + frame.Card(cards)->Width() - frame.Card(1)->Left(),
        float(rowWidth));

    // The progress bar is centred on its own width, apart from the row.
    const float barLeft
        = (frame.clientWidth() - Twips::fromPixels(frame.ProgressBar1->width())) / 2;
    QCOMPARE(frame.ProgressBar1->x(), Twips::toPixels(barLeft));
    QVERIFY(qAbs(Twips::fromPixels(frame.frameGeometry().x()) - screenCentreLeft(frame)) <= Pixel);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Expected), expected);
}

void CardLayoutTest::fewerCardsKeepTheWindowWidth()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(5);
    const int wide = frame.width();
    frame.SetCardCount(2);
    // Going from 5 cards to 2 leaves the wider window as it is; only the two-card row of 4170 is
    // recentred in it.
    QCOMPARE(frame.width(), wide);
    QVERIFY(frame.Card(3) == nullptr);
    QCOMPARE(frame.Card(1)->Left(), (frame.clientWidth() - 4170) / 2);
    QVERIFY(qAbs(Twips::fromPixels(frame.frameGeometry().x()) - screenCentreLeft(frame)) <= Pixel);
}

void CardLayoutTest::aWindowDraggedNarrowerReturnsToTheMinimumWidth()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    frame.SetCardCount(3);
    // A drag to 100 pixels is pushed back to the 7705-twip minimum for three cards.
    frame.resize(100, frame.height());
    QCOMPARE(frame.frameGeometry().width(), Twips::toPixels(7705));
    QCOMPARE(frame.Card(1)->Left(), (frame.clientWidth() - 6405) / 2);

    // Wider stays as the user set it, the row centred in it.
    frame.resize(900, frame.height());
    QCOMPARE(frame.width(), 900);
    QCOMPARE(frame.Card(1)->Left(), (frame.clientWidth() - 6405) / 2);
}

void CardLayoutTest::onlyWidthAndLeftEdgeChange()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    const int top = frame.y();
    const int height = frame.height();
    const int barTop = frame.ProgressBar1->y();
    // A count change touches only width and left edge; top, height and the bar's place hold for
    // every count.
    for (quint8 count : {5, 3, 2, 4}) {
        frame.SetCardCount(count);
        QCOMPARE(frame.y(), top);
        QCOMPARE(frame.height(), height);
        QCOMPARE(frame.ProgressBar1->y(), barTop);
    }
    frame.resize(frame.width(), height + 100); // the user makes it taller
    // Extra height moves neither the cards nor the bar.
    QCOMPARE(frame.Card(1)->Top(), 360.0f);
    QCOMPARE(frame.ProgressBar1->y(), barTop);
}

void CardLayoutTest::newCardsCopyCardOneDuringAReveal()
{
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    // A hit on card 1 starts the reveal. Cards added while it runs show card 1's circle picture,
    // and once Timer1 stops, within 3 seconds, every card shows the back.
    QTest::mouseClick(frame.Card(1), Qt::LeftButton);
    frame.SetCardCount(4);
    for (int i = 3; i <= 4; ++i)
        QCOMPARE(frame.Card(i)->Picture().cacheKey(), frame.CircleCard->Picture().cacheKey());
    QTRY_VERIFY_WITH_TIMEOUT(!frame.Timer1->isActive(), 3000);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(frame.Card(i)->Picture().cacheKey(), frame.CardBack->Picture().cacheKey());
}

void CardLayoutTest::theSameCountAgainLaysOutAndResets()
{
    FrameFixture f({ScriptedRandom::forTarget(1, 2)});
    f.start();
    Frame &frame = *f.frame;
    QTest::mouseClick(frame.Card(1), Qt::LeftButton);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("1"));
    // Moving the window to the screen's left edge first shows that a repeated count recentres the
    // window as well as clearing the tries.
    frame.move(0, frame.y());
    frame.SetCardCount(2);
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Tries), QStringLiteral("0"));
    QCOMPARE(frame.StatusBar1->panelText(StatusBarPanel::Percentage), QStringLiteral("0%"));
    QVERIFY(qAbs(Twips::fromPixels(frame.frameGeometry().x()) - screenCentreLeft(frame)) <= Pixel);
}

void CardLayoutTest::minimisedNothingFails()
{
    FrameFixture f;
    f.start();
    Frame &frame = *f.frame;
    // Setting the count while minimised and shrunk must still record it; after restoring, setting
    // it again brings at least the five-card minimum width.
    frame.setWindowState(Qt::WindowMinimized);
    frame.resize(50, 50);
    frame.SetCardCount(5);
    QCOMPARE(frame.CardCount(), quint8(5));
    frame.setWindowState(Qt::WindowNoState);
    frame.SetCardCount(5);
    QVERIFY(frame.outerWidth() >= 12175 - Pixel / 2);
}

QTEST_MAIN(CardLayoutTest)
#include "tst_cardlayout.moc"
