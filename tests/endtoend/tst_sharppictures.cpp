#include "Desktop.h"

#include <QImageReader>
#include <QPainter>
#include <QTest>

// Every built-in picture as the screen shows it, device pixel for device
// pixel, at a scale of 1 and 2: at 2 the pictures painted at twice the size,
// not the small ones enlarged; at 1 the pictures as they always were.
namespace {

const QRgb TableGreen = qRgb(0, 128, 0);

// One of the source tree's pictures, pixel for pixel (Qt takes "@2x" in a
// name for a picture that covers half as many units).
QImage picture(const QString &name)
{
    QImage image(QStringLiteral(ZELVANO_SOURCE_DIR "/") + name);
    image.setDevicePixelRatio(1);
    return image;
}

// What the screen shows of a picture with transparent parts, on the table.
QImage onTable(const QImage &image)
{
    QImage shown(image.size(), QImage::Format_RGB32);
    shown.fill(TableGreen);
    QPainter(&shown).drawImage(0, 0, image);
    return shown;
}

// Where the screen shows `expected` pixel for pixel, inside `area`; a null
// point when it does not.
QPoint find(const QImage &screen, const QImage &expected, const QRect &area)
{
    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    const QList<QPoint> probes {{wanted.width() / 3, wanted.height() / 3},
        {2 * wanted.width() / 3, wanted.height() / 2},
        {wanted.width() / 2, 2 * wanted.height() / 3}};
    const QRect places = area.intersected(screen.rect());
    for (int y = places.top(); y + wanted.height() <= places.bottom() + 1; ++y) {
        for (int x = places.left(); x + wanted.width() <= places.right() + 1; ++x) {
            const auto probeFits = [&](const QPoint &p) {
                return screen.pixel(x + p.x(), y + p.y()) == wanted.pixel(p);
            };
            if (!std::all_of(probes.begin(), probes.end(), probeFits))
                continue;
            if (screen.copy(x, y, wanted.width(), wanted.height()) == wanted)
                return QPoint(x, y);
        }
    }
    return QPoint();
}

// The images of the window's _NET_WM_ICON, by their width.
QMap<int, QImage> windowIcons(qulonglong window)
{
    const QString text = Desktop::run(QStringLiteral("xprop"),
        {QStringLiteral("-len"), QStringLiteral("100000000"), QStringLiteral("-id"),
            QString::number(window), QStringLiteral("-notype"), QStringLiteral("32c"),
            QStringLiteral("_NET_WM_ICON")});
    const QStringList numbers = text.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    QMap<int, QImage> icons;
    for (int at = 0; at + 2 <= numbers.size();) {
        const int width = numbers.at(at).trimmed().toInt();
        const int height = numbers.at(at + 1).trimmed().toInt();
        at += 2;
        if (width <= 0 || height <= 0 || at + width * height > numbers.size())
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int i = 0; i < width * height; ++i)
            image.setPixel(i % width, i / width, numbers.at(at + i).trimmed().toUInt());
        icons.insert(width, image);
        at += width * height;
    }
    return icons;
}

// Equal where anything shows; a step of colour lost to premultiplied alpha
// on the half-transparent edges is no difference.
bool sameIcon(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return false;
    const QImage wanted = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = wanted.pixel(x, y);
            if (qAlpha(a) != qAlpha(b))
                return false;
            const int tolerance = qAlpha(b) == 255 ? 0 : 2;
            if (qAlpha(b) != 0
                && (qAbs(qRed(a) - qRed(b)) > tolerance || qAbs(qGreen(a) - qGreen(b)) > tolerance
                    || qAbs(qBlue(a) - qBlue(b)) > tolerance))
                return false;
        }
    }
    return true;
}

QMap<int, QImage> expectedIcons(int scale)
{
    QMap<int, QImage> icons;
    QImageReader ico(QStringLiteral(ZELVANO_SOURCE_DIR "/src/app/pictures/eye.ico"));
    for (QImage image = ico.read(); !image.isNull(); image = ico.read()) {
        icons.insert(image.width(), image);
        if (!ico.jumpToNextImage())
            break;
    }
    if (scale > 1) {
        for (const int size : {22, 24, 48, 64, 128, 256})
            icons.insert(size, picture(QStringLiteral("packaging/icons/eye-%1.png").arg(size)));
    }
    return icons;
}

} // namespace

class SharpPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureAtItsScale_data();
    void everyPictureAtItsScale();
};

void SharpPicturesTest::everyPictureAtItsScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("photoSuffix");
    QTest::newRow("1x: the pictures as they are")
        << 1 << QStringLiteral(".gif") << QStringLiteral(".jpg");
    QTest::newRow("2x: the pictures painted at twice the size")
        << 2 << QStringLiteral("@2x.png") << QStringLiteral("@2x.jpg");
}

void SharpPicturesTest::everyPictureAtItsScale()
{
    QFETCH(int, scale);
    QFETCH(QString, suffix);
    QFETCH(QString, photoSuffix);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    RunningProgram program;
    qunsetenv("QT_SCALE_FACTOR");
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QRect area = Desktop::windowGeometry(window);

    const QImage back = onTable(picture(QStringLiteral("src/app/pictures/card-back") + suffix));
    const QPoint card = find(Desktop::grabScreen(), back, area);
    QVERIFY2(!card.isNull(), "the face-down card is not on the screen pixel for pixel");

    // Clicks on the first card until it shows the target picture.
    const QImage target = onTable(picture(QStringLiteral("src/app/pictures/target-card") + suffix));
    bool targetShown = false;
    for (int turn = 0; turn < 30 && !targetShown; ++turn) {
        Desktop::clickAt(card + QPoint(back.width() / 2, back.height() / 2));
        QTest::qWait(150);
        targetShown = find(Desktop::grabScreen(), target, QRect(card, back.size())) == card;
        // The reveal ends: the card is face down again.
        QTRY_COMPARE_WITH_TIMEOUT(
            find(Desktop::grabScreen(), back, QRect(card, back.size())), card, 5000);
    }
    QVERIFY2(targetShown, "the target card is not on the screen pixel for pixel");

    const QMap<int, QImage> icons = windowIcons(window);
    const QMap<int, QImage> expected = expectedIcons(scale);
    // Qt hands the window manager a choice of sizes: at 1 the eye icon's
    // own two, at 2 also those of 16 and 32 units in their device pixels.
    // Each size there is a drawing of is that drawing.
    if (scale == 1)
        QCOMPARE(icons.keys(), expected.keys());
    else
        QVERIFY(icons.contains(32) && icons.contains(64));
    for (auto icon = icons.begin(); icon != icons.end(); ++icon) {
        if (expected.contains(icon.key()))
            QVERIFY2(sameIcon(icon.value(), expected.value(icon.key())),
                qPrintable(QStringLiteral("the %1 pixel window icon differs").arg(icon.key())));
    }

    Desktop::menuCommand(program.pid(), QStringLiteral("h"), QStringLiteral("a"));
    // The box is a little smaller than its photograph and has its labels on
    // it: the photograph's left edge is clear of them.
    const QImage photo = picture(QStringLiteral("src/dialogs/pictures/lake") + photoSuffix)
                             .copy(0, 0, 40 * scale, 290 * scale);
    QPoint shown;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(shown = find(Desktop::grabScreen(), photo, Desktop::screenGeometry())).isNull(),
        "the About box's photograph is not on the screen pixel for pixel", 5000);
}

QTEST_MAIN(SharpPicturesTest)
#include "tst_sharppictures.moc"
