/*
 * Saves the chart by laying out a fresh ChartDrawing at the look's size and painting it onto a PNG
 * image or an SVG generator, and saves the guesses as UTF-8 CSV text. Every file goes through
 * exportFile, so each writer lambda only returns a failure reason or an empty text.
 */
#include "ChartExport.h"

#include "ChartDrawing.h"
#include "FileExport.h"
#include "progress/CsvExport.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace ChartExport {

void savePng(const QString &fileName, const ProgressSeries &series, const Look &look)
{
    QImage image(look.size, QImage::Format_ARGB32_Premultiplied);
    {
        // The painter lives in its own scope, so painting has ended before the image is written.
        QPainter painter(&image);
        ChartDrawing(series, image.rect(), look.font).paint(painter, look.palette);
    }
    exportFile(fileName, [&](QIODevice &device) {
        QImageWriter writer(&device, "png");
        writer.setText(QStringLiteral("Title"), look.title);
        writer.setText(QStringLiteral("Description"), look.description);
        return writer.write(image) ? QString() : writer.errorString();
    });
}

void saveSvg(const QString &fileName, const ProgressSeries &series, const Look &look)
{
    exportFile(fileName, [&](QIODevice &device) {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(look.size);
        generator.setViewBox(QRect(QPoint(0, 0), look.size));
        // The generator writes both as they are, into the XML.
        generator.setTitle(look.title.toHtmlEscaped());
        generator.setDescription(look.description.toHtmlEscaped());
        QPainter painter;
        // When painting cannot begin on the generator, the device's reason is returned and
        // exportFile cancels the file.
        if (!painter.begin(&generator))
            return device.errorString();
        ChartDrawing(series, QRect(QPoint(0, 0), look.size), look.font)
            .paint(painter, look.palette);
        painter.end();
        return QString();
    });
}

void saveCsv(const QString &fileName, const std::vector<PlayedGuess> &played)
{
    exportFile(fileName, [&](QIODevice &device) {
        const QByteArray text = guessesAsCsv(played).toUtf8();
        return device.write(text) == text.size() ? QString() : device.errorString();
    });
}

} // namespace ChartExport
