"""A floating-point RGB canvas that is painted at a multiple of the
picture's size and reduced at the end, which smooths every edge."""

import math

from PIL import Image


def mix(a, b, amount):
    """The colour amount of the way from a to b."""
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def scaled(colour, factor):
    return tuple(c * factor for c in colour)


def clamp(value, low=0.0, high=1.0):
    return min(max(value, low), high)


def smoothstep(edge0, edge1, value):
    t = clamp((value - edge0) / (edge1 - edge0))
    return t * t * (3 - 2 * t)


class Canvas:
    def __init__(self, width, height, scale, background=(0.0, 0.0, 0.0)):
        self.width = width
        self.height = height
        self.scale = scale
        self.columns = width * scale
        self.rows = height * scale
        self.pixels = [background] * (self.columns * self.rows)

    def _points(self, left=0.0, top=0.0, right=None, bottom=None):
        """(index, x, y) for every sample in a scene-unit rectangle."""
        right = self.width if right is None else right
        bottom = self.height if bottom is None else bottom
        first_column = max(0, int(left * self.scale))
        last_column = min(self.columns, int(math.ceil(right * self.scale)))
        first_row = max(0, int(top * self.scale))
        last_row = min(self.rows, int(math.ceil(bottom * self.scale)))
        for row in range(first_row, last_row):
            y = (row + 0.5) / self.scale
            base = row * self.columns
            for column in range(first_column, last_column):
                yield base + column, (column + 0.5) / self.scale, y

    def paint(self, colour_at, box=None):
        """colour_at(x, y, old) returns the new colour, or None to keep the
        old one, or (colour, opacity) to blend."""
        for index, x, y in self._points(*(box or ())):
            result = colour_at(x, y, self.pixels[index])
            if result is None:
                continue
            if len(result) == 2:
                colour, opacity = result
                if opacity <= 0.0:
                    continue
                result = mix(self.pixels[index], colour, min(opacity, 1.0))
            self.pixels[index] = result

    def disc(self, cx, cy, radius, colour_at, edge=None, squash=1.0):
        """Paints a disc, squashed to an ellipse squash times as high as it
        is wide; colour_at(x, y, dx, dy) gets the offsets from the centre in
        radii and returns a colour. edge(x, y) optionally moves the rim by a
        part of the radius, for ragged outlines."""
        reach = radius * 1.5
        height = radius * squash

        def paint_one(x, y, old):
            dx = (x - cx) / radius
            dy = (y - cy) / height
            distance = math.hypot(dx, dy)
            rim = 1.0 + (edge(x, y) if edge else 0.0)
            if distance >= rim:
                return None
            opacity = clamp((rim - distance) * min(radius, height) * self.scale)
            return colour_at(x, y, dx, dy), opacity

        self.paint(paint_one, (cx - reach, cy - reach * squash, cx + reach, cy + reach * squash))

    def images(self, scales):
        """The picture once for each scale, a multiple of its size."""
        big = Image.new("RGB", (self.columns, self.rows))
        big.putdata([tuple(int(clamp(c, 0, 255) + 0.5) for c in pixel)
                     for pixel in self.pixels])
        return [big.resize((round(self.width * scale), round(self.height * scale)), Image.LANCZOS)
                for scale in scales]
