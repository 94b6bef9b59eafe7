"""Writes a Windows icon whose images are 4 bits per pixel with the
standard 16-colour palette and an AND transparency mask. PIL writes icons
as 32-bit or PNG images only, so the bytes are written here."""

import struct

# The standard 16-colour palette in its Windows order.
VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _padded(row):
    return row + bytes(-len(row) % 4)


def _bitmap(size, indices, transparent):
    """The image as stored in an icon: header, palette, colour bits and
    mask, both bottom-up. Transparent pixels hold colour 0, so that the
    classic AND-then-XOR drawing leaves the background untouched."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0,
                         16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA_PALETTE)
    colours = bytearray()
    mask = bytearray()
    for row in reversed(range(size)):
        pixels = [0 if transparent[row * size + column] else indices[row * size + column]
                  for column in range(size)]
        colours += _padded(bytes((pixels[i] << 4) | pixels[i + 1]
                                 for i in range(0, size, 2)))
        bits = bytearray((size + 7) // 8)
        for column in range(size):
            if transparent[row * size + column]:
                bits[column // 8] |= 0x80 >> (column % 8)
        mask += _padded(bytes(bits))
    return header + palette + bytes(colours) + bytes(mask)


def write(path, images):
    """images: list of (size, indices, transparent), square images with
    one palette index and one transparency flag per pixel, row by row."""
    bitmaps = [_bitmap(size, indices, transparent)
               for size, indices, transparent in images]
    data = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for (size, _, _), bitmap in zip(images, bitmaps):
        data += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(bitmap), offset)
        offset += len(bitmap)
    for bitmap in bitmaps:
        data += bitmap
    with open(path, "wb") as file:
        file.write(data)
