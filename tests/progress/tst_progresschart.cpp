#include "platform/Error.h"
#include "progress/ChartSummary.h"
#include "progress/CsvExport.h"
#include "progressview/ChartDrawing.h"
#include "progressview/ChartExport.h"
#include "progressview/ProgressChart.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>

// The chart drawn into an image of a fixed size: what must be where, found
// from the layout the drawing reports, in light and dark colours and in
// English and German; and its export.
class ProgressChartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void drawing_data();
    void drawing();
    void spikeAmongAMillion();
    void description();
    void widgetFollowsProgress();
    void exports();
    void exportFailures_data();
    void exportFailures();

private:
    QTranslator m_german;
};

namespace {

const QSize ImageSize(640, 420);

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return palette;
}

QPalette highContrastPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    return palette;
}

QPalette lightPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return palette;
}

// A line that climbs out of a band of ±2 sqrt(n / 4), with a sitting
// starting halfway.
ProgressSeries climbingSeries()
{
    ProgressSeries series;
    for (int n = 1; n <= 400; ++n) {
        const double edge = 2 * std::sqrt(n / 4.0);
        series.add(n * 0.1, -edge, edge);
    }
    series.sittingStarts = {200};
    return series;
}

QImage draw(const ChartDrawing &drawing, const QPalette &palette)
{
    QImage image(ImageSize, QImage::Format_RGB32);
    image.fill(Qt::magenta); // nothing may be left unpainted
    QPainter painter(&image);
    drawing.paint(painter, palette);
    return image;
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
        + std::abs(a.blue() - b.blue());
}

// Whether a pixel of about `color` lies within `radius` of the point.
bool colorNear(const QImage &image, QPointF point, const QColor &color, int radius = 2)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(qRound(point.x()) + dx, qRound(point.y()) + dy);
            if (image.rect().contains(p) && distance(image.pixelColor(p), color) < 60)
                return true;
        }
    }
    return false;
}

// The bounds of the pixels far from the background in an area; empty when
// there are none.
QRect inked(const QImage &image, const QRect &area, const QColor &background)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (distance(image.pixelColor(x, y), background) > 200)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

void ProgressChartTest::initTestCase()
{
    QVERIFY(m_german.load(QStringLiteral(":/translations/zelvano_de.qm")));
}

void ProgressChartTest::cleanup()
{
    QCoreApplication::removeTranslator(&m_german);
    QLocale::setDefault(QLocale::c());
}

void ProgressChartTest::drawing_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("german");
    QTest::newRow("light, English") << lightPalette() << false;
    QTest::newRow("dark, English") << darkPalette() << false;
    QTest::newRow("light, German") << lightPalette() << true;
    QTest::newRow("dark, German") << darkPalette() << true;
    QTest::newRow("high contrast, English") << highContrastPalette() << false;
}

void ProgressChartTest::drawing()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, german);
    if (german) {
        QCoreApplication::installTranslator(&m_german);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    const ProgressSeries series = climbingSeries();
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const ChartDrawing drawing(series, QRect(QPoint(0, 0), ImageSize), font);
    const QImage image = draw(drawing, palette);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QRect plot = drawing.plotArea();

    QVERIFY(!colorNear(image, QPointF(1, 1), Qt::magenta, 0));
    QVERIFY(image.rect().contains(plot));
    QVERIFY(plot.width() > ImageSize.width() / 2 && plot.height() > ImageSize.height() / 2);

    // The line, at its start, halfway and at its end.
    for (qint64 n : {0, 200, 400})
        QVERIFY2(colorNear(image, QPointF(drawing.xOf(n), drawing.yOf(series.excess[n])), text),
            qPrintable(QStringLiteral("no line after %1 guesses").arg(n)));
    // The band: its fill between 0 and the upper edge at 300 guesses, where
    // the line is far above; nothing of it above the edge.
    const double x = drawing.xOf(300);
    const double inside = drawing.yOf(series.bandHigh[300] / 2);
    const double outside = drawing.yOf(series.bandHigh[300] + 3);
    QVERIFY(drawing.yOf(series.excess[300]) < outside - 10);
    const QColor fill = image.pixelColor(qRound(x), qRound(inside));
    QVERIFY2(distance(fill, base) > 40 && distance(fill, text) > 40,
        qPrintable(fill.name() + " is no band fill"));
    QCOMPARE(image.pixelColor(qRound(x), qRound(outside)), base);
    // The dashed zero line lies at 0, within the band.
    QVERIFY(colorNear(image, QPointF(drawing.xOf(100), drawing.yOf(0)), text, 4));
    // The sitting mark rises from the guess axis at 200 guesses.
    QVERIFY(colorNear(image, QPointF(drawing.xOf(200), plot.bottom() - 2),
        palette.color(QPalette::Highlight), 1));

    // The axis titles are drawn in the language in use, as wide as their
    // words: below the guess labels, and upright left of the hits labels.
    const QFontMetrics metrics(font);
    const int gap = metrics.height() / 2;
    const QRect guessTitleArea(
        plot.left(), plot.bottom() + gap + metrics.height() + gap, plot.width(), metrics.height());
    const int guessTitle = metrics.horizontalAdvance(ChartDrawing::guessAxisTitle());
    QVERIFY(qAbs(inked(image, guessTitleArea, base).width() - guessTitle) <= 4);
    const QRect hitsTitleArea(gap, plot.top(), metrics.height(), plot.height());
    const int hitsTitle = metrics.horizontalAdvance(ChartDrawing::hitsAxisTitle());
    QVERIFY(qAbs(inked(image, hitsTitleArea, base).height() - hitsTitle) <= 4);
    QCOMPARE(ChartDrawing::guessAxisTitle(),
        german ? QStringLiteral("Tipps") : QStringLiteral("Guesses"));
    // A label of the hits axis at 0, right-aligned beside the plot.
    const int zeroRow = qRound(drawing.yOf(0));
    const QRect zeroLabel(plot.left() - gap - metrics.horizontalAdvance(QStringLiteral("0")) - 1,
        zeroRow - metrics.height() / 3, metrics.horizontalAdvance(QStringLiteral("0")) + 1,
        2 * metrics.height() / 3);
    QVERIFY(!inked(image, zeroLabel, base).isEmpty());
}

// A single guess's peak among a million is drawn, not thinned away.
void ProgressChartTest::spikeAmongAMillion()
{
    ProgressSeries series;
    const qint64 guesses = 1'000'000;
    for (qint64 n = 1; n <= guesses; ++n)
        series.add(n == 543'210 ? 40 : 0, -5, 5);
    const ChartDrawing drawing(series, QRect(QPoint(0, 0), ImageSize), QFont());
    const QImage image = draw(drawing, lightPalette());
    QVERIFY(colorNear(image, QPointF(drawing.xOf(543'210), drawing.yOf(40)), Qt::black));
}

void ProgressChartTest::description()
{
    ProgressChart chart;
    const ProgressSeries climbing = climbingSeries();
    chart.setProgress(climbing, std::log(25.0));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Progress against luck"));
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(
        description.startsWith(ChartSummary::lineEnd(chart.series())), qPrintable(description));
    QVERIFY(description.contains(QStringLiteral("above the band")));
    QVERIFY(description.contains(
        QStringLiteral("Evidence of foresight: 25. That is strong evidence.")));

    QCoreApplication::installTranslator(&m_german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY2(accessible->text(QAccessible::Name) == QStringLiteral("Fortschritt gegen den Zufall"),
        qPrintable(accessible->text(QAccessible::Name)));
    QVERIFY(accessible->text(QAccessible::Description)
                .contains(QStringLiteral("Beleg für Vorahnung: 25.")));
}

// The widget shows what the drawing draws, and the new figures once they
// come, at its new size too: nothing laid out before is shown stale.
void ProgressChartTest::widgetFollowsProgress()
{
    ProgressChart chart;
    chart.setPalette(darkPalette());
    chart.resize(500, 300);
    const auto drawn = [&](const ProgressSeries &series) {
        QImage image(chart.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        ChartDrawing(series, image.rect(), chart.font()).paint(painter, chart.palette());
        return image;
    };
    const auto shown = [&] { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); };

    const ProgressSeries climbing = climbingSeries();
    chart.setProgress(climbing, 0);
    QCOMPARE(shown(), drawn(climbing));
    ProgressSeries falling;
    for (int n = 1; n <= 50; ++n)
        falling.add(-0.2 * n, -2, 2);
    chart.setProgress(falling, 0);
    QCOMPARE(shown(), drawn(falling));
    chart.resize(420, 260);
    QCOMPARE(shown(), drawn(falling));
}

void ProgressChartTest::exports()
{
    QTemporaryDir folder;
    PlayedGuess guess;
    guess.utcMs = 1765000000000;
    guess.cards = 2;
    guess.guess = 1;
    guess.target = 2;
    guess.document = QStringLiteral("Ä, \"b\".zelv");
    const std::vector<PlayedGuess> played {guess, guess};
    const ChartExport::Look look {QSize(500, 300), darkPalette(), QFont(),
        QStringLiteral("Progress & luck"), QStringLiteral("A <description>")};

    const QString png = folder.filePath(QStringLiteral("chart.png"));
    ChartExport::savePng(png, climbingSeries(), look);
    const QImage image(png);
    QCOMPARE(image.size(), QSize(500, 300));
    QCOMPARE(image.pixelColor(0, 0), darkPalette().color(QPalette::Base));
    QCOMPARE(image.text(QStringLiteral("Description")), look.description);

    const QString svg = folder.filePath(QStringLiteral("chart.svg"));
    ChartExport::saveSvg(svg, climbingSeries(), look);
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("<svg"));
    // Well-formed, its title and description read back as given.
    QXmlStreamReader svgReader(svgText);
    QString title;
    QString description;
    while (!svgReader.atEnd()) {
        if (svgReader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svgReader.name() == QLatin1String("title"))
            title = svgReader.readElementText();
        else if (svgReader.name() == QLatin1String("desc"))
            description = svgReader.readElementText();
    }
    QVERIFY2(!svgReader.hasError(), qPrintable(svgReader.errorString()));
    QCOMPARE(title, look.title);
    QCOMPARE(description, look.description);
    QVERIFY(svgText.contains("<polyline"));

    const QString csv = folder.filePath(QStringLiteral("guesses.csv"));
    ChartExport::saveCsv(csv, played);
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(csvFile.readAll()), guessesAsCsv(played));
}

void ProgressChartTest::exportFailures_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("PNG") << "png";
    QTest::newRow("SVG") << "svg";
    QTest::newRow("CSV") << "csv";
}

// A file that cannot be written gets the program's message naming it and
// the reason; a file already there is left as it was.
void ProgressChartTest::exportFailures()
{
    QFETCH(QString, format);
    QTemporaryDir folder;
    const ChartExport::Look look {QSize(200, 100), lightPalette(), QFont(), {}, {}};
    const auto save = [&](const QString &fileName) {
        if (format == QLatin1String("png"))
            ChartExport::savePng(fileName, climbingSeries(), look);
        else if (format == QLatin1String("svg"))
            ChartExport::saveSvg(fileName, climbingSeries(), look);
        else
            ChartExport::saveCsv(fileName, {});
    };

    const QString missing = folder.filePath(QStringLiteral("no such folder/chart.") + format);
    try {
        save(missing);
        QFAIL("saved into a folder that does not exist");
    } catch (const Error &error) {
        QVERIFY2(
            error.message().startsWith(
                QStringLiteral("Cannot write file %1:\n").arg(QDir::toNativeSeparators(missing))),
            qPrintable(error.message()));
        QVERIFY(error.message().section(QLatin1Char('\n'), 1).size() > 3);
    }
    QVERIFY(!QFile::exists(missing));

    // A folder where the file should go: nothing of it is replaced.
    const QString folderInTheWay = folder.filePath(QStringLiteral("taken.") + format);
    QVERIFY(QDir().mkdir(folderInTheWay));
    QVERIFY_THROWS_EXCEPTION(Error, save(folderInTheWay));
    QVERIFY(QFileInfo(folderInTheWay).isDir());
}

QTEST_MAIN(ProgressChartTest)
#include "tst_progresschart.moc"
