/*
 * Parses just enough of GIF, ICO and JPEG bytes to report the header facts the picture tests
 * compare. Each reader wraps the array in a Bytes view whose reads give a negative value instead
 * of reading past the end. A reader returns its facts struct as soon as something does not match,
 * so fields filled before that point may be set while valid stays false. The GIF reader walks
 * blocks to the trailer, the icon reader follows each directory entry to its bitmap header, and
 * the JPEG reader hops segment by segment to the first frame header.
 */
#include "PictureFormats.h"

namespace {

// Bounds-checked little- and big-endian reads; out-of-range reads give -1.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data)
        : m_data(data)
    {
    }

    int at(qsizetype offset) const
    {
        return offset >= 0 && offset < m_data.size() ? quint8(m_data[offset]) : -1;
    }
    int le16(qsizetype offset) const { return at(offset) | at(offset + 1) << 8; }
    qint64 le32(qsizetype offset) const
    {
        return qint64(le16(offset)) | qint64(le16(offset + 2)) << 16;
    }
    int be16(qsizetype offset) const { return at(offset) << 8 | at(offset + 1); }
    bool has(qsizetype offset, qsizetype count) const
    {
        return offset >= 0 && count >= 0 && offset + count <= m_data.size();
    }

private:
    const QByteArray &m_data;
};

// Skips a chain of GIF data sub-blocks; returns the offset after the
// terminator, or -1.
qsizetype skipSubBlocks(const Bytes &bytes, qsizetype offset)
{
    // Each sub-block is a length byte followed by that many data bytes, and a zero length ends the
    // chain. For 03 x y z 00 at offset 10, offset moves to 14, reads 0 and returns 15. Each pass
    // advances by at least one, so the loop ends.
    for (;;) {
        const int length = bytes.at(offset);
        if (length < 0)
            return -1;
        offset += 1 + length;
        if (length == 0)
            return offset;
    }
}

} // namespace

GifFacts readGifFacts(const QByteArray &data)
{
    GifFacts facts;
    const Bytes bytes(data);
    if (!bytes.has(0, 13))
        return facts;
    facts.signature = data.left(6);
    facts.width = bytes.le16(6);
    facts.height = bytes.le16(8);
    const int packed = bytes.at(10);
    qsizetype offset = 13;
    // Bit 7 of the packed byte flags a global colour table of 2 << (packed & 7) three-byte
    // entries: 7 gives 256 entries and 3 gives 16.
    if (packed & 0x80) {
        const int count = 2 << (packed & 7);
        if (!bytes.has(offset, 3 * count))
            return facts;
        for (int i = 0; i < count; ++i, offset += 3)
            facts.globalColours.append(
                qRgb(bytes.at(offset), bytes.at(offset + 1), bytes.at(offset + 2)));
    }
    for (;;) {
        switch (bytes.at(offset)) {
        case 0x21: {
            const int label = bytes.at(offset + 1);
            // A graphic control extension has block size 4 and keeps its transparency flag in bit
            // 0 of the next byte. The index follows two delay bytes, at offset + 6. Only the first
            // extension with the flag set is kept.
            if (label == 0xF9 && facts.transparentIndex < 0 && bytes.at(offset + 2) == 4
                && (bytes.at(offset + 3) & 1))
                facts.transparentIndex = bytes.at(offset + 6);
            offset = skipSubBlocks(bytes, offset + 2);
            break;
        }
        case 0x2C: {
            const int imagePacked = bytes.at(offset + 9);
            if (imagePacked < 0)
                return facts;
            // The image descriptor is ten bytes long. A local colour table, sized like the global
            // one, follows it when bit 7 of its packed byte is set.
            offset += 10;
            if (imagePacked & 0x80)
                offset += 3 * (2 << (imagePacked & 7));
            offset = skipSubBlocks(bytes, offset + 1); // after the LZW code size
            ++facts.imageCount;
            break;
        }
        // Only reaching the trailer sets valid. An unknown block byte, or at() returning -1 at the
        // end, stops the walk without it.
        case 0x3B:
            facts.valid = true;
            return facts;
        default:
            return facts;
        }
        if (offset < 0)
            return facts;
    }
}

IconFacts readIconFacts(const QByteArray &data)
{
    IconFacts facts;
    const Bytes bytes(data);
    // The directory needs reserved 0 and type 1. A count of 0 yields valid facts with no images.
    if (!bytes.has(0, 6) || bytes.le16(0) != 0 || bytes.le16(2) != 1)
        return facts;
    const int count = bytes.le16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        if (!bytes.has(entry, 16))
            return facts;
        IconImageFacts image;
        // A stored width or height of 0 stands for 256.
        image.width = bytes.at(entry) == 0 ? 256 : bytes.at(entry);
        image.height = bytes.at(entry + 1) == 0 ? 256 : bytes.at(entry + 1);
        image.colourCount = bytes.at(entry + 2);
        image.bitsPerPixel = bytes.le16(entry + 6);
        const qint64 offset = bytes.le32(entry + 12);
        if (!bytes.has(offset, 40) || bytes.le32(offset) != 40)
            return facts; // not a BITMAPINFOHEADER (PNG images are not expected here)
        image.bitmapHeight = int(bytes.le32(offset + 8));
        image.bitmapBitCount = bytes.le16(offset + 14);
        // Only bitmaps of 8 bits or fewer carry a palette, of 1 << bitCount four-byte entries: 4
        // bits gives 16 entries, or 64 bytes.
        if (image.bitmapBitCount <= 8) {
            const qint64 paletteStart = offset + 40;
            const int entries = 1 << image.bitmapBitCount;
            if (!bytes.has(paletteStart, 4 * entries))
                return facts;
            for (int p = 0; p < entries; ++p) {
                const qint64 quad = paletteStart + 4 * p; // blue, green, red, reserved
                image.palette.append(qRgb(bytes.at(quad + 2), bytes.at(quad + 1), bytes.at(quad)));
            }
        }
        facts.images.append(image);
    }
    facts.valid = true;
    return facts;
}

JpegFrameFacts readJpegFrameFacts(const QByteArray &data)
{
    JpegFrameFacts facts;
    const Bytes bytes(data);
    if (bytes.be16(0) != 0xFFD8)
        return facts;
    qsizetype offset = 2;
    while (bytes.has(offset, 4) && bytes.at(offset) == 0xFF) {
        const int marker = bytes.at(offset + 1);
        const int length = bytes.be16(offset + 2);
        // Every start-of-frame marker but DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC) {
            if (!bytes.has(offset + 4, 6))
                return facts;
            facts.marker = marker;
            facts.precision = bytes.at(offset + 4);
            facts.height = bytes.be16(offset + 5);
            facts.width = bytes.be16(offset + 7);
            facts.components = bytes.at(offset + 9);
            facts.valid = true;
            return facts;
        }
        if (marker == 0xDA) // scan data before any frame header
            return facts;
        // The length field counts itself but not the two marker bytes, hence the extra 2. Each
        // step moves at least 2 bytes, so the walk ends.
        offset += 2 + length;
    }
    return facts;
}
