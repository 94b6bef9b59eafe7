/*
 * Checks the built-in pictures: two card GIFs, an eye icon and a lake JPEG. Format tests parse the
 * raw resource bytes with the PictureFormats readers and compare header fields. Pixel tests decode
 * through Qt, convert to ARGB32 and check transparency, colours and shapes at chosen coordinates.
 * The cards must share one transparent outline, and the icon is checked through its directory,
 * through QImageReader and through QIcon.
 */
#include "PictureFormats.h"

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QSet>
#include <QtMath>
#include <QtTest>

namespace {

const QString EyeIcon = QStringLiteral(":/pictures/eye.ico");
const QString CardBack = QStringLiteral(":/pictures/card-back.gif");
const QString TargetCard = QStringLiteral(":/pictures/target-card.gif");
const QString Lake = QStringLiteral(":/pictures/lake.jpg");

const QSize CardSize(129, 200);
const int CornerPixelsPerCorner = 87;
const QPoint RingCentre(64, 99);
const QRgb PureGreen = qRgb(0, 255, 0);
const QRgb PureBlue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);

// An unreadable resource gives an empty array, which every reader reports as invalid, so the test
// fails on its valid check.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Converting to ARGB32 makes every pixel() carry an alpha channel, so the tests can test
// transparency with qAlpha.
QImage cardImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QSet<QPoint> transparentPixels(const QImage &image)
{
    QSet<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                pixels.insert(QPoint(x, y));
    return pixels;
}

// Folds a point into the top-left corner by mirroring it across both centre lines. On the 129 x
// 200 card, (127, 198) becomes (1, 1).
QPoint mirroredIntoTopLeft(QPoint p, QSize size)
{
    return QPoint(qMin(p.x(), size.width() - 1 - p.x()), qMin(p.y(), size.height() - 1 - p.y()));
}

// Angles run anticlockwise from east, and y is negated because image rows grow downwards.
// ringPoint(90, 32) is (64, 67), and ringPoint(45, 32) is (87, 76) once 22.6 rounds to 23.
QPoint ringPoint(double angleDegrees, double radius)
{
    const double angle = qDegreesToRadians(angleDegrees);
    return RingCentre + QPoint(qRound(radius * qCos(angle)), qRound(-radius * qSin(angle)));
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void cardGifFormat_data();
    void cardGifFormat();
    void cardCornersAreTheOnlyTransparentPixels_data();
    void cardCornersAreTheOnlyTransparentPixels();
    void cardsShareTheirCorners();
    void faceDownCardShowsNoPureGreen();
    void targetCardColours_data();
    void targetCardColours();
    void targetRingSize_data();
    void targetRingSize();
    void targetCardBorderIsNearBlack();
    void iconFormat();
    void iconIsTransparentAroundTheEye_data();
    void iconIsTransparentAroundTheEye();
    void iconOffersBothSizes();
    void lakeIsBaselineJpeg();
};

void TestPictures::cardGifFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("colourCount");
    QTest::addColumn<QRgb>("transparentColour");

    // Each expected colour is the one the GIF's transparent index points at.
    // faceDownCardShowsNoPureGreen relies on pure green being the hidden colour of the face-down
    // card.
    QTest::newRow("face-down") << CardBack << 256 << PureGreen;
    QTest::newRow("target") << TargetCard << 16 << PureBlue;
}

void TestPictures::cardGifFormat()
{
    QFETCH(QString, path);
    QFETCH(int, colourCount);
    QFETCH(QRgb, transparentColour);

    const GifFacts gif = readGifFacts(resourceBytes(path));
    QVERIFY2(gif.valid, "not a well-formed GIF");
    QCOMPARE(gif.signature, QByteArray("GIF89a"));
    QCOMPARE(QSize(gif.width, gif.height), CardSize);
    QCOMPARE(gif.globalColours.size(), colourCount);
    QCOMPARE(gif.imageCount, 1);
    QVERIFY(gif.transparentIndex >= 0 && gif.transparentIndex < colourCount);
    QCOMPARE(QColor(gif.globalColours.at(gif.transparentIndex)), QColor(transparentColour));
    // A second entry of that colour would be drawn opaque.
    QCOMPARE(gif.globalColours.count(transparentColour), 1);
}

void TestPictures::cardCornersAreTheOnlyTransparentPixels_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("face-down") << CardBack;
    QTest::newRow("target") << TargetCard;
}

void TestPictures::cardCornersAreTheOnlyTransparentPixels()
{
    QFETCH(QString, path);

    const QImage image = cardImage(path);
    QCOMPARE(image.size(), CardSize);
    const QSet<QPoint> transparent = transparentPixels(image);
    // That is 87 pixels per corner, 348 in all. Any transparent pixel beyond the corners changes
    // this count.
    QCOMPARE(transparent.size(), 4 * CornerPixelsPerCorner);

    for (const QPoint &p : transparent) {
        // The four corners are mirror images of each other...
        const QPoint mirrored(CardSize.width() - 1 - p.x(), CardSize.height() - 1 - p.y());
        QVERIFY(transparent.contains(QPoint(mirrored.x(), p.y())));
        QVERIFY(transparent.contains(QPoint(p.x(), mirrored.y())));
        // ...and each is cut by one curve: towards the card's corner every
        // pixel is transparent, and the cut stays within the corner.
        const QString where = QStringLiteral("at %1,%2").arg(p.x()).arg(p.y());
        // Folding p into the top-left lets one 25 x 25 bound cover all four corners.
        const QPoint corner = mirroredIntoTopLeft(p, CardSize);
        QVERIFY2(corner.x() < 25 && corner.y() < 25, qPrintable("away from the corners " + where));
        // Each step points from p towards its own card edge: left-half pixels step -1 in x,
        // right-half pixels +1, and likewise for y. The middle column 64 equals its fold, so it
        // steps left.
        const int stepX = p.x() == corner.x() ? -1 : 1;
        const int stepY = p.y() == corner.y() ? -1 : 1;
        // A pixel in the card's outer row or column has no neighbour further out, so it passes on
        // that axis.
        const bool outward = (corner.x() == 0 || transparent.contains(p + QPoint(stepX, 0)))
            && (corner.y() == 0 || transparent.contains(p + QPoint(0, stepY)));
        QVERIFY2(
            outward, qPrintable("opaque pixel between the curve and the corner, next to " + where));
    }
    QVERIFY(transparent.contains(QPoint(0, 0)));
}

void TestPictures::cardsShareTheirCorners()
{
    // Only then does a card keep its outline when it turns over.
    const QSet<QPoint> back = transparentPixels(cardImage(CardBack));
    // Set equality compares coordinates only. The message counts the points in the symmetric
    // difference.
    const QSet<QPoint> target = transparentPixels(cardImage(TargetCard));
    QVERIFY2(back == target,
        qPrintable(QStringLiteral("%1 pixels transparent on one card only")
                       .arg((back - target).size() + (target - back).size())));
}

void TestPictures::faceDownCardShowsNoPureGreen()
{
    const QImage image = cardImage(CardBack);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Rebuilding the colour with qRgb sets alpha to 255, the same as PureGreen, so the
            // alpha test can't spoil the match. Fully transparent pixels are skipped.
            if (qAlpha(pixel) != 0 && qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == PureGreen)
                QFAIL(qPrintable(QStringLiteral("visible pure green at %1,%2").arg(x).arg(y)));
        }
    }
}

void TestPictures::targetCardColours_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("expected");

    // Eight points at radius 32, between the hole and the outer edge measured in targetRingSize,
    // must be green. Radius 12 lies in the hole and 54 lies outside the ring.
    for (int angle = 0; angle < 360; angle += 45)
        QTest::addRow("ring at %d degrees", angle) << ringPoint(angle, 32) << PureGreen;
    QTest::newRow("centre of the hole") << RingCentre << White;
    for (int angle = 0; angle < 360; angle += 90) {
        QTest::addRow("hole at %d degrees", angle) << ringPoint(angle, 12) << White;
        QTest::addRow("outside at %d degrees", angle) << ringPoint(angle, 54) << White;
    }
    QTest::newRow("top of the card") << QPoint(64, 20) << White;
    QTest::newRow("bottom of the card") << QPoint(64, 180) << White;
}

void TestPictures::targetCardColours()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, expected);

    const QRgb actual = cardImage(TargetCard).pixel(pixel);
    QCOMPARE(qAlpha(actual), 255);
    QCOMPARE(QColor(actual), QColor(expected));
}

void TestPictures::targetRingSize_data()
{
    QTest::addColumn<QPoint>("step");

    QTest::newRow("east") << QPoint(1, 0);
    QTest::newRow("west") << QPoint(-1, 0);
    QTest::newRow("north") << QPoint(0, -1);
    QTest::newRow("south") << QPoint(0, 1);
}

void TestPictures::targetRingSize()
{
    QFETCH(QPoint, step);

    // Walk out from the centre: white hole, green ring, white card.
    const QImage image = cardImage(TargetCard);
    int holeRadius = 0;
    // Matching White also needs alpha 255, which opaque pixels have after cardImage. If pixels 1
    // to 19 along the step are white and pixel 20 is green, holeRadius ends at 19.
    while (image.pixel(RingCentre + step * (holeRadius + 1)) == White)
        ++holeRadius;
    int outerRadius = holeRadius + 1;
    // outerRadius starts on the first green pixel and stops on the last non-white one, so it is
    // the distance to the ring's outer edge.
    while (image.pixel(RingCentre + step * (outerRadius + 1)) != White)
        ++outerRadius;

    // A hole about 40 pixels across and an outer diameter of about 90.
    QVERIFY2(qAbs(holeRadius - 19) <= 2, qPrintable(QString::number(holeRadius)));
    QVERIFY2(qAbs(outerRadius - 45) <= 2, qPrintable(QString::number(outerRadius)));
}

void TestPictures::targetCardBorderIsNearBlack()
{
    const QImage image = cardImage(TargetCard);
    // These are the middles of the four sides. x 128 and y 199 are the last column and row of the
    // 129 x 200 card.
    const QList<QPoint> edges = {QPoint(0, 99), QPoint(128, 99), QPoint(64, 0), QPoint(64, 199)};
    for (const QPoint &edge : edges) {
        const QRgb pixel = image.pixel(edge);
        QCOMPARE(qAlpha(pixel), 255);
        QVERIFY2(qRed(pixel) < 48 && qGreen(pixel) < 48 && qBlue(pixel) < 48,
            qPrintable(QColor(pixel).name()));
    }
}

void TestPictures::iconFormat()
{
    const QList<QRgb> standardPalette
        = {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
            qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
            qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255),
            qRgb(0, 255, 255), qRgb(255, 255, 255)};

    const IconFacts icon = readIconFacts(resourceBytes(EyeIcon));
    QVERIFY2(icon.valid, "not a well-formed icon");
    QCOMPARE(icon.images.size(), 2);
    // Directory entries are expected in this order: 32 first, then 16.
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        const IconImageFacts &image = icon.images.at(i);
        QCOMPARE(QSize(image.width, image.height), QSize(sizes[i], sizes[i]));
        QCOMPARE(image.colourCount, 16);
        QCOMPARE(image.bitsPerPixel, 4);
        QCOMPARE(image.bitmapBitCount, 4);
        QCOMPARE(image.bitmapHeight, 2 * sizes[i]); // colours followed by the AND mask
        QCOMPARE(image.palette, standardPalette);
    }
}

void TestPictures::iconIsTransparentAroundTheEye_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("32 x 32") << 32;
    QTest::newRow("16 x 16") << 16;
}

void TestPictures::iconIsTransparentAroundTheEye()
{
    QFETCH(int, size);

    QImageReader reader(EyeIcon);
    QImage image;
    // Reads images in turn until one has the wanted size. If none does, image keeps the last size
    // read and the comparison after the loop fails.
    for (int i = 0; i < reader.imageCount() && image.size() != QSize(size, size); ++i) {
        QVERIFY(reader.jumpToImage(i));
        image = reader.read().convertToFormat(QImage::Format_ARGB32);
    }
    QCOMPARE(image.size(), QSize(size, size));

    const int last = size - 1;
    for (const QPoint &corner :
        {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // The middle of the eye is solid and not grey: the iris.
    const QRgb centre = image.pixel(size / 2, size / 2 + 1);
    QCOMPARE(qAlpha(centre), 255);
    QVERIFY2(
        qBlue(centre) > qRed(centre) || centre == qRgb(0, 0, 0), qPrintable(QColor(centre).name()));
}

void TestPictures::iconOffersBothSizes()
{
    // QIcon loads the same resource through its own path, so this checks that both images can be
    // found by size.
    const QList<QSize> sizes = QIcon(EyeIcon).availableSizes();
    QVERIFY2(sizes.contains(QSize(32, 32)), "no 32 x 32 image");
    QVERIFY2(sizes.contains(QSize(16, 16)), "no 16 x 16 image");
}

void TestPictures::lakeIsBaselineJpeg()
{
    const JpegFrameFacts frame = readJpegFrameFacts(resourceBytes(Lake));
    QVERIFY2(frame.valid, "no JPEG frame header");
    // 0xC0 is the baseline start-of-frame marker. The decoded QImage size must also match the
    // header's 400 x 300.
    QCOMPARE(frame.marker, 0xC0);
    QCOMPARE(frame.precision, 8);
    QCOMPARE(QSize(frame.width, frame.height), QSize(400, 300));
    QCOMPARE(frame.components, 3);
    QCOMPARE(QImage(Lake).size(), QSize(400, 300));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
