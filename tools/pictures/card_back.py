"""The face-down card: the canyon photograph inside a thin dark border,
reduced to 255 colours plus the transparent pure green."""

from PIL import Image

import canyon
import card_shape
from canvas import mix

TRANSPARENT = (0, 255, 0)
BORDER = (28, 20, 18)
BORDER_WIDTH = 1.6


def _framed(photo, scale):
    """The photograph inside the card's border, painted at a scale."""
    width = card_shape.WIDTH * scale
    framed = Image.new("RGB", photo.size)
    framed.putdata([
        tuple(round(c) for c in mix(colour, BORDER, card_shape.border_cover(
            index % width, index // width, BORDER_WIDTH, scale)))
        for index, colour in enumerate(photo.getdata())])
    return framed


def paint(sharp_scales=()):
    """Returns (palette, indices, transparent index) of the card, and an
    RGBA image of it in full colour for each of the sharper scales."""
    photos = canyon.paint((1,) + tuple(sharp_scales))
    framed = _framed(photos[0], 1)
    reduced = framed.quantize(255, Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
    flat = reduced.getpalette()[:255 * 3]
    palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    palette += [(0, 0, 0)] * (255 - len(palette))
    assert TRANSPARENT not in palette, "the photograph must not use the transparent colour"
    palette.append(TRANSPARENT)
    transparent = len(palette) - 1
    indices = list(reduced.getdata())
    for column, row in card_shape.outside_pixels():
        indices[row * card_shape.WIDTH + column] = transparent
    sharp = []
    for scale, photo in zip(sharp_scales, photos[1:]):
        pixels = _framed(photo, scale).load()
        sharp.append(card_shape.sharp_card(scale, lambda column, row: pixels[column, row]))
    return palette, indices, transparent, sharp
