#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

// Readers of the header fields that tell how a built-in picture is stored.
// Each returns valid == false when the data does not have the expected form.

struct GifFacts
{
    bool valid = false;
    QByteArray signature;
    int width = 0;
    int height = 0;
    QList<QRgb> globalColours; // empty without a global colour table
    int imageCount = 0;
    int transparentIndex = -1; // from the first graphic control extension
};

struct IconImageFacts
{
    int width = 0;
    int height = 0;
    int colourCount = 0; // as the directory entry states it
    int bitsPerPixel = 0; // as the directory entry states it
    int bitmapBitCount = 0; // as the image's own header states it
    int bitmapHeight = 0; // twice the height when an AND mask follows the colours
    QList<QRgb> palette;
};

struct IconFacts
{
    bool valid = false;
    QList<IconImageFacts> images;
};

struct JpegFrameFacts
{
    bool valid = false;
    int marker = 0; // the first start-of-frame marker: 0xC0 baseline, 0xC2 progressive...
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

GifFacts readGifFacts(const QByteArray &data);
IconFacts readIconFacts(const QByteArray &data);
JpegFrameFacts readJpegFrameFacts(const QByteArray &data);
