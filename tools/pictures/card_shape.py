"""The outline shared by both card pictures: 129 x 200 pixels with corners
cut along a quarter ellipse 20 pixels wide and 20.5 pixels high, which
leaves 87 pixels outside each corner. Both cards must agree on these pixels,
because the window's background shows through them."""

import math

WIDTH = 129
HEIGHT = 200
CORNER_RX = 20.0
CORNER_RY = 20.5


def _folded(x, y):
    """Maps a pixel centre into the top-left corner, all corners being
    mirror images of it."""
    return min(x, WIDTH - x), min(y, HEIGHT - y)


def is_outside(column, row, scale=1):
    """True for the pixels cut away by the curved corners, on the card
    painted at the given multiple of its size."""
    x, y = _folded((column + 0.5) / scale, (row + 0.5) / scale)
    if x >= CORNER_RX or y >= CORNER_RY:
        return False
    dx = (CORNER_RX - x) / CORNER_RX
    dy = (CORNER_RY - y) / CORNER_RY
    return dx * dx + dy * dy > 1.0


def depth(x, y):
    """Distance in pixels from the point (x, y) inwards to the card's
    outline; negative outside the curved corners."""
    x, y = _folded(x, y)
    if x >= CORNER_RX or y >= CORNER_RY:
        return min(x, y)
    dx = (CORNER_RX - x) / CORNER_RX
    dy = (CORNER_RY - y) / CORNER_RY
    radius = (CORNER_RX + CORNER_RY) / 2
    return min(radius * (1.0 - math.hypot(dx, dy)), x, y)


def border_cover(column, row, width, scale=1):
    """How much of a pixel a border of the given width along the outline
    covers, from 0 to 1, so that its inner edge can be smoothed over one
    pixel of the card painted at the given multiple of its size."""
    inside = depth((column + 0.5) / scale, (row + 0.5) / scale)
    return min(max((width + 0.5 / scale - inside) * scale, 0.0), 1.0)


def outside_pixels(scale=1):
    return [(column, row) for row in range(HEIGHT * scale) for column in range(WIDTH * scale)
            if is_outside(column, row, scale)]


def sharp_card(scale, colour_at):
    """The card at an integral multiple of its size as an RGBA image: the
    colour of every pixel inside the outline, fully transparent outside."""
    from PIL import Image
    width, height = WIDTH * scale, HEIGHT * scale
    image = Image.new("RGBA", (width, height))
    image.putdata([(0, 0, 0, 0) if is_outside(column, row, scale)
                   else tuple(round(c) for c in colour_at(column, row)) + (255,)
                   for row in range(height) for column in range(width)])
    return image
