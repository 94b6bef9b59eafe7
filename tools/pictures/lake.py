"""The About box's photograph: a desert lake in a canyon at dusk. Red-lit
cliffs across the back, calm violet and pink water, a rocky shore on the
left, dark shrubs in front and a clear blue-violet sky. Light-yellow text
is laid over the upper left, so that part stays dark and quiet."""

import math
import random

import noise
import shapes
from canvas import Canvas, clamp, mix, scaled, smoothstep

WIDTH = 400
HEIGHT = 300
SCALE = 2
WATERLINE = 182.0
AFTERGLOW = math.radians(315)  # the light left in the sky, low on the right

SKY_TOP = (22, 24, 78)
SKY_MIDDLE = (70, 66, 148)
SKY_GLOW = (176, 130, 178)
ROCK_LIT = (214, 92, 58)
ROCK = (158, 62, 50)
ROCK_SHADOW = (70, 34, 58)
DISTANT = (120, 78, 120)
WATER_VIOLET = (88, 70, 142)
WATER_PINK = (200, 128, 160)
SHORE = (86, 58, 66)
SHRUB = ((6, 10, 10), (20, 28, 24), (62, 58, 56))

# Skylines, back to front, as (x, y) corners joined by straight lines: flat
# tops of mesas and buttes with steep sides.
FAR_RIDGE = [(0, 150), (60, 146), (90, 140), (150, 142), (200, 136), (400, 136)]
CLIFFS = [(0, 160), (18, 156), (30, 151), (52, 150), (66, 147), (72, 140), (78, 131),
          (96, 129), (112, 130), (126, 128), (134, 133), (140, 136), (158, 137),
          (166, 133), (172, 120), (176, 111), (200, 109), (214, 110), (226, 107),
          (236, 108), (242, 113), (250, 115), (258, 112), (264, 96), (268, 82),
          (280, 77), (300, 74), (318, 75), (334, 71), (350, 70), (356, 64), (372, 62),
          (386, 63), (400, 60)]


def _skyline(points, x):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


class Lake:
    def __init__(self):
        self.canvas = Canvas(WIDTH, HEIGHT, SCALE)
        self.fine = self._noise(3, 3, 51, octaves=2)
        self.medium = self._noise(30, 30, 52)
        self.streaks = self._noise(3, 40, 53, octaves=3)
        self.ripples = self._noise(40, 2, 54, octaves=3)
        self.leaves = self._noise(2, 2, 55, octaves=2)
        self.bumps = self._noise(40, 30, 56, octaves=5, roughness=0.55)
        self.strata = noise.profile(HEIGHT, 6, 57)
        self.edge = noise.profile(WIDTH, 6, 58, roughness=0.6)
        self.buttresses = noise.profile(WIDTH, 12, 59, octaves=3)

    def _noise(self, cell_width, cell_height, seed, octaves=4, roughness=0.5):
        return noise.fractal(WIDTH, HEIGHT, cell_width, cell_height, seed, octaves,
                             roughness, SCALE)

    def cliff_top(self, x):
        return _skyline(CLIFFS, x) + 5.0 * (self.edge[int(clamp(x, 0, WIDTH - 1))] - 0.5)

    def sky(self):
        def colour(x, y, old):
            t = y / WATERLINE
            sky = mix(SKY_TOP, SKY_MIDDLE, smoothstep(0.0, 0.7, t))
            # The afterglow lies low and to the right, where the sun went down.
            glow = smoothstep(0.4, 1.0, t) * (0.4 + 0.6 * x / WIDTH)
            return mix(sky, SKY_GLOW, glow)
        self.canvas.paint(colour, (0, 0, WIDTH, WATERLINE + 2))

    def far_ridge(self):
        def colour(x, y, old):
            top = _skyline(FAR_RIDGE, x) + 2.0 * (self.edge[int(x) % WIDTH] - 0.5)
            if y < top:
                return None
            rock = scaled(DISTANT, 0.9 + 0.2 * self.medium(x * 2, y * 2))
            return rock, clamp((y - top) * SCALE)
        self.canvas.paint(colour, (0, 120, WIDTH, WATERLINE + 2))

    def cliffs(self):
        def colour(x, y, old):
            top = self.cliff_top(x)
            if y < top:
                return None
            below = y - top
            # Beds of rock with ledges, upright flutes, buttresses lit on
            # the side that faces the sunset.
            layer = self.strata[int(clamp(y, 0, HEIGHT - 1))]
            base = mix(ROCK, ROCK_LIT, smoothstep(0.3, 0.7, layer))
            ledge = smoothstep(0.06, 0.0, abs(layer - 0.62)) * smoothstep(0.45, 0.7, self.medium(x * 3, y))
            column = int(clamp(x, 2, WIDTH - 3))
            facing = self.buttresses[column + 2] - self.buttresses[column - 2]
            light = 0.8 + 3.0 * (self.bumps(x + 1.5, y) - self.bumps(x - 1.5, y))
            light *= 0.8 + 0.4 * smoothstep(-0.04, 0.04, facing)
            light *= 1.0 - 0.45 * smoothstep(0.5, 0.8, self.streaks(x, y))
            light *= (0.85 + 0.3 * self.fine(x, y)) * (1.0 - 0.5 * ledge)
            # A band of harder, paler rock caps the cliffs.
            base = mix(base, (230, 130, 90), 0.5 * (1.0 - smoothstep(2.0, 6.0, below)))
            # The sun has left the lower slopes and the cliffs on the left.
            sunlit = (1.0 - smoothstep(10.0, 70.0, below)) * smoothstep(120.0, 320.0, x)
            sunlit = max(sunlit, 0.3 * smoothstep(220.0, 380.0, x))
            shade = mix(ROCK_SHADOW, base, 0.25)
            rock = mix(scaled(shade, 0.7 + 0.6 * (light - 0.3)), scaled(base, light), sunlit)
            rock = scaled(rock, 0.9 + 0.2 * self.medium(x, y))
            # Talus: the slope of fallen rock at the foot of the cliff.
            talus = smoothstep(WATERLINE - 18.0, WATERLINE - 4.0, y + 6.0 * self.medium(x * 3, 0))
            rock = mix(rock, scaled(ROCK_SHADOW, 0.7 + 0.5 * self.fine(x * 2, y * 2)), talus * 0.8)
            return rock, clamp(below * SCALE)
        self.canvas.paint(colour, (0, 55, WIDTH, WATERLINE + 2))

    def water(self):
        canvas = self.canvas

        def colour(x, y, old):
            depth = y - WATERLINE
            # The still surface mirrors what stands above it, wavering a little.
            wave = (self.ripples(x, y) - 0.5) * (1.0 + depth * 0.05)
            mirror_y = WATERLINE - depth * 1.05 - 1.0 + wave * 3.0
            mirror_x = x + wave * 2.0
            column = int(clamp(mirror_x * SCALE, 0, canvas.columns - 1))
            row = int(clamp(mirror_y * SCALE, 0, canvas.rows - 1))
            reflected = canvas.pixels[row * canvas.columns + column]
            pink = smoothstep(100.0, 360.0, x) * (1.0 - smoothstep(0.0, 110.0, depth))
            tint = mix(WATER_VIOLET, WATER_PINK, pink)
            body = mix(scaled(reflected, 0.8), tint, 0.45)
            body = scaled(body, 0.92 + 0.16 * (self.ripples(x * 1.3, y * 2.0)))
            # Near the viewer the water shows less sky and looks darker.
            body = scaled(body, 1.0 - 0.35 * smoothstep(30.0, 110.0, depth))
            return body
        canvas.paint(colour, (0, WATERLINE, WIDTH, HEIGHT))
        # A faint bright line where the water meets the foot of the cliffs.
        canvas.paint(lambda x, y, old: ((226, 170, 190), 0.35 * (1.0 - abs(y - WATERLINE) / 0.8)),
                     (0, WATERLINE - 1, WIDTH, WATERLINE + 1))

    def shore(self):
        """Boulders and slabs along the left, in the shade of dusk."""
        def line(x):
            return 196.0 + x * 0.55 + 10.0 * (self.medium(x, 5) - 0.5)

        def ground(x, y, old):
            top = line(x)
            if y < top:
                return None
            rock = scaled(SHORE, 0.6 + 0.6 * self.bumps(x * 2, y * 2))
            return scaled(rock, 0.8 + 0.4 * self.fine(x, y)), clamp((y - top) * SCALE)
        self.canvas.paint(ground, (0, 180, 220, HEIGHT))
        rng = random.Random(61)
        stones = []
        for _ in range(420):
            x = rng.uniform(-10, 200)
            y = line(x) + rng.uniform(-4.0, 70.0)
            stones.append((y, x, rng.uniform(2.5, 8.0) * (0.5 + y / 300.0)))
        for number, (y, x, radius) in enumerate(sorted(stones)):
            base = mix(SHORE, (150, 96, 96), rng.random() * 0.6)
            shapes.stone(self.canvas, x, y, radius, base, 500 + number, self.fine,
                         squash=0.55, sun=AFTERGLOW)

    def shrubs(self):
        """Dark desert shrubs along the bottom edge, against the light."""
        rng = random.Random(71)

        def height(x):
            return 24.0 + 22.0 * self.medium(x, 40) + 12.0 * math.sin(x / 37.0)

        def thicket(x, y, old):
            top = HEIGHT - height(x) + 8.0
            if y < top:
                return None
            return mix(SHRUB[0], SHRUB[1], 0.6 * self.leaves(x, y)), clamp((y - top) * SCALE)
        self.canvas.paint(thicket, (0, 220, WIDTH, HEIGHT))
        clumps = []
        for _ in range(700):
            x = rng.uniform(-10, WIDTH + 10)
            y = rng.uniform(HEIGHT - height(x), HEIGHT + 8)
            clumps.append((y, x, rng.uniform(2.0, 6.0)))
        for y, x, radius in sorted(clumps):
            shapes.leaf_clump(self.canvas, x, y, radius, SHRUB, self.leaves,
                              sun=AFTERGLOW)
        # Bare twigs standing out of the shrubs.
        for _ in range(70):
            x = rng.uniform(0, WIDTH)
            y = HEIGHT - height(x) + rng.uniform(2, 12)
            self.twig(x, y, rng.uniform(5, 12), rng.uniform(-0.5, 0.5))

    def twig(self, x, y, length, lean):
        def colour(px, py, old):
            t = (y - py) / length
            if not 0.0 <= t <= 1.0:
                return None
            centre = x + lean * length * t
            width = 0.55 * (1.0 - 0.6 * t)
            return SHRUB[0], clamp((width - abs(px - centre)) * SCALE)
        self.canvas.paint(colour, (x - length, y - length, x + length, y + 1))

    def finish(self):
        """Darker corners, as a lens gives them, and a little grain."""
        def colour(x, y, old):
            d = math.hypot((x - WIDTH / 2) / WIDTH, (y - HEIGHT / 2) / HEIGHT)
            return scaled(old, (1.0 - 0.5 * d * d) * (0.97 + 0.06 * self.fine(x * 3, y * 3)))
        self.canvas.paint(colour)

    def paint(self, scales):
        for layer in (self.sky, self.far_ridge, self.cliffs, self.water, self.shore,
                      self.shrubs, self.finish):
            layer()
        return self.canvas.images(scales)


def paint(scales=(1,)):
    """The photograph as RGB images of 400 x 300 times each scale."""
    return Lake().paint(scales)
