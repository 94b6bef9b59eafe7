"""The eye icon: one human eye drawn from simple curves in a unit square.
The window icon samples it at 16 and 32 pixels in the standard 16 colours;
the desktop's larger icons sample it smoothed, and eye_svg traces the same
curves as vector paths."""

import math

BLACK, NAVY, SILVER, GREY, BLUE, WHITE = 0, 4, 7, 8, 12, 15
OUTSIDE = None
HIGHLIGHT = "highlight"

# A thin feature would vanish under a plain majority vote, so each colour
# has a weight when a pixel's samples are counted.
WEIGHTS = {OUTSIDE: 1.0, BLACK: 1.3, NAVY: 1.0, SILVER: 1.0, GREY: 1.2,
           BLUE: 1.4, WHITE: 1.0, HIGHLIGHT: 5.0}


class Style:
    """The eye's proportions, as fractions of the icon's side. The small
    icon has room for fewer details, so it gets its own."""

    def __init__(self, **values):
        self.centre_y = 0.57
        self.half_width = 0.485
        self.upper_lid = 0.22    # height of the opening above centre_y
        self.lower_lid = 0.17    # depth of the opening below centre_y
        self.upper_skin = 0.15   # the lid's skin above the opening
        self.lower_skin = 0.10
        self.iris = (0.5, 0.565, 0.2)
        self.pupil_radius = 0.075
        self.highlight = (0.435, 0.49, 0.045)
        self.lashes = 8
        self.lash_length = 0.13
        self.lash_spread = 1.7   # part of the lid's width that has lashes
        self.lash_tilt = 1.3     # how far the outer lashes lean outwards
        self.__dict__.update(values)


LARGE = Style()
SMALL = Style(centre_y=0.6, upper_lid=0.2, lower_lid=0.16, upper_skin=0.2,
              lower_skin=0.09, iris=(0.5, 0.6, 0.2), pupil_radius=0.06,
              highlight=(0.42, 0.51, 0.04), lashes=4, lash_length=0.14,
              lash_spread=1.6, lash_tilt=1.5)


def _bulge(t, power):
    return max(0.0, 1.0 - t * t) ** power


# The icon's colours as RGB, by their index in the standard 16 colours.
RGB = {BLACK: (0, 0, 0), NAVY: (0, 0, 128), SILVER: (192, 192, 192),
       GREY: (128, 128, 128), BLUE: (0, 0, 255), WHITE: (255, 255, 255),
       HIGHLIGHT: (255, 255, 255)}

# Lines are one pixel wide up to this size and keep that share of the side
# above it, so a large icon looks like the 32 pixel one, only smoother.
LINE_SIZE = 32


class Eye:
    def __init__(self, style, size=LINE_SIZE):
        self.style = style
        self.line = 1.0 / min(size, LINE_SIZE)
        self.opening_top = self._curve(-style.upper_lid, 0.9)
        self.opening_bottom = self._curve(style.lower_lid, 1.0)
        self.skin_top = self._curve(-(style.upper_lid + style.upper_skin), 0.6)
        self.skin_bottom = self._curve(style.lower_lid + style.lower_skin, 0.7)

    def _curve(self, height, power):
        """A lid line, and the signed distance of a point below it measured
        across the line, so that lines keep their width where they slope."""
        style = self.style

        def at(u):
            return style.centre_y + height * _bulge((u - 0.5) / style.half_width, power)

        def below(u, v):
            slope = (at(u + 1e-3) - at(u - 1e-3)) / 2e-3
            return (v - at(u)) / math.hypot(1.0, slope)

        below.at = at
        return below

    def lashes(self):
        """Each lash as its root on the lid's skin and its direction, whose
        length is the lash's length."""
        style = self.style
        for i in range(style.lashes):
            t = ((i + 0.5) / style.lashes - 0.5) * style.lash_spread
            root_u = 0.5 + t * style.half_width
            angle = -math.pi / 2 + t * style.lash_tilt
            yield ((root_u, self.skin_top.at(root_u)),
                   (style.lash_length * math.cos(angle), style.lash_length * math.sin(angle)))

    def lash_half_width(self, along):
        """Half the width of a lash at a share of its length from the root."""
        return self.line * 0.5 * (1.0 - 0.5 * along)

    def _on_lash(self, u, v):
        length = self.style.lash_length
        for (root_u, root_v), (du, dv) in self.lashes():
            along = ((u - root_u) * du + (v - root_v) * dv) / length ** 2
            if 0.0 <= along <= 1.0:
                across = abs((u - root_u) * dv - (v - root_v) * du) / length
                if across < self.lash_half_width(along):
                    return True
        return False

    def colour(self, u, v):
        style = self.style
        line = self.line
        t = (u - 0.5) / style.half_width
        below_skin_top = self.skin_top(u, v)
        above_skin_bottom = -self.skin_bottom(u, v)
        if abs(t) >= 1.0 or below_skin_top < -line / 2 or above_skin_bottom < -line / 2:
            return BLACK if self._on_lash(u, v) else OUTSIDE
        if below_skin_top < line / 2 or above_skin_bottom < line / 2:
            return BLACK
        below_top = self.opening_top(u, v)
        above_bottom = -self.opening_bottom(u, v)
        if -line <= below_top <= line * 0.6 or -line * 0.5 <= above_bottom <= line * 0.5:
            return BLACK  # the lash line along the upper lid is the heavier
        if below_top < 0:
            # Light at the brow, shadowed in the fold just above the lashes.
            shadow = below_top > -0.45 * style.upper_skin or abs(t) > 0.8
            return GREY if shadow else SILVER
        if above_bottom < 0:
            return GREY if abs(t) > 0.55 else SILVER
        iris_u, iris_v, radius = style.iris
        distance = math.hypot(u - iris_u, v - iris_v)
        spot_u, spot_v, spot_radius = style.highlight
        if math.hypot(u - spot_u, v - spot_v) < spot_radius:
            return HIGHLIGHT
        if distance < style.pupil_radius:
            return BLACK
        if distance < radius - line:
            return NAVY
        if distance < radius:
            return BLUE
        # The white is shaded towards the corners of the eye.
        return SILVER if abs(t) > 0.8 else WHITE


def paint(size, style, subsamples=8):
    """Returns (indices, transparent) for a size x size image."""
    eye = Eye(style, size)
    indices = []
    transparent = []
    for row in range(size):
        for column in range(size):
            votes = {}
            for sy in range(subsamples):
                for sx in range(subsamples):
                    colour = eye.colour((column + (sx + 0.5) / subsamples) / size,
                                        (row + (sy + 0.5) / subsamples) / size)
                    votes[colour] = votes.get(colour, 0.0) + WEIGHTS[colour]
            winner = max(votes, key=votes.get)
            if winner == HIGHLIGHT:
                winner = WHITE
            transparent.append(winner is OUTSIDE)
            indices.append(BLACK if winner is OUTSIDE else winner)
    return indices, transparent


def paint_smooth(size, style, subsamples=4):
    """Returns the eye as a list of size x size RGBA tuples, row by row:
    every sample counts the same, so edges are smoothed instead of voted."""
    eye = Eye(style, size)
    pixels = []
    count = subsamples * subsamples
    for row in range(size):
        for column in range(size):
            red = green = blue = opaque = 0
            for sy in range(subsamples):
                for sx in range(subsamples):
                    colour = eye.colour((column + (sx + 0.5) / subsamples) / size,
                                        (row + (sy + 0.5) / subsamples) / size)
                    if colour is not OUTSIDE:
                        r, g, b = RGB[colour]
                        red, green, blue, opaque = red + r, green + g, blue + b, opaque + 1
            if opaque:
                pixels.append((round(red / opaque), round(green / opaque),
                               round(blue / opaque), round(255 * opaque / count)))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels
