"""The target card: a white face with a near-black border and a thick
bright-green ring in the middle, in 16 colours."""

import math

import card_shape
from canvas import mix

TRANSPARENT = (0, 0, 255)
WHITE = (255, 255, 255)
BORDER = (24, 24, 24)
GREEN = (0, 255, 0)
BORDER_WIDTH = 2
RING_CENTRE = (64.5, 99.5)  # the middle of pixel (64, 99)
RING_OUTER_RADIUS = 45.0
RING_INNER_RADIUS = 20.0
GREEN_STEPS = 6  # pure green and five lighter greens towards white
GREY_STEPS = 3   # the border colour and two greys towards white
SUBSAMPLES = 4


def _mix(colour, cover):
    return tuple(round(c * cover + w * (1 - cover)) for c, w in zip(colour, WHITE))


def _palette():
    greens = [_mix(GREEN, step / GREEN_STEPS) for step in range(GREEN_STEPS, 0, -1)]
    greys = [_mix(BORDER, step / GREY_STEPS) for step in range(GREY_STEPS, 0, -1)]
    colours = [WHITE] + greys + greens
    # Unused entries fill the table to its 16 colours.
    spare = 15 - len(colours)
    colours += [(232 - 16 * i,) * 3 for i in range(spare)]
    return colours + [TRANSPARENT]


def _ring_cover(column, row, scale=1):
    inside = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            x = (column + (sx + 0.5) / SUBSAMPLES) / scale - RING_CENTRE[0]
            y = (row + (sy + 0.5) / SUBSAMPLES) / scale - RING_CENTRE[1]
            if RING_INNER_RADIUS <= math.hypot(x, y) <= RING_OUTER_RADIUS:
                inside += 1
    return inside / SUBSAMPLES ** 2


def _sharp_colour(column, row, scale):
    """White, the ring's green and the border, mixed in full colour."""
    ring = mix(WHITE, GREEN, _ring_cover(column, row, scale))
    return mix(ring, BORDER, card_shape.border_cover(column, row, BORDER_WIDTH, scale))


def paint(sharp_scales=()):
    """Returns (palette, indices, transparent index) of the card in 16
    colours, and an RGBA image of it in full colour for each of the sharper
    scales."""
    palette = _palette()
    white, first_grey, first_green = 0, 1, 1 + GREY_STEPS
    indices = []
    for row in range(card_shape.HEIGHT):
        for column in range(card_shape.WIDTH):
            if card_shape.is_outside(column, row):
                indices.append(len(palette) - 1)
                continue
            border = round(card_shape.border_cover(column, row, BORDER_WIDTH) * GREY_STEPS)
            green = round(_ring_cover(column, row) * GREEN_STEPS)
            if border:
                indices.append(first_grey + GREY_STEPS - border)
            elif green:
                indices.append(first_green + GREEN_STEPS - green)
            else:
                indices.append(white)
    sharp = [card_shape.sharp_card(scale, lambda column, row, scale=scale:
                                   _sharp_colour(column, row, scale))
             for scale in sharp_scales]
    return palette, indices, len(palette) - 1, sharp
