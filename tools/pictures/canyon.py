"""The face-down card's photograph: a narrow red-rock canyon seen along a
turquoise stream, sky and a small cloud at the top left, trees and shrubs
down the left side, sunlit cliffs on the right and a small cascade in the
stream near the viewer."""

import math
import random

import noise
import shapes
from canvas import Canvas, clamp, mix, scaled, smoothstep

WIDTH = 129
HEIGHT = 200
SCALE = 3
VANISH = (60.0, 90.0)  # where the canyon floor disappears into the distance

SKY_TOP = (40, 96, 188)
SKY_LOW = (150, 190, 228)
CLOUD = (250, 250, 252)
CLOUD_SHADOW = (178, 190, 210)
STRATA = [(138, 56, 36), (172, 80, 46), (196, 110, 64), (206, 146, 104),
          (160, 70, 42)]
SHADE = (38, 30, 52)
HAZE = (196, 168, 170)
FAR_ROCK = (188, 132, 112)
SAND = (176, 126, 90)
WATER_DEEP = (18, 138, 150)
WATER = (52, 182, 178)
WATER_SHALLOW = (150, 212, 190)
FOAM = (246, 250, 250)
LEAF_LIGHT = (150, 180, 70)
LEAF = (74, 128, 42)
LEAF_DARK = (28, 66, 26)
LEAF_SHADOW = (12, 32, 14)

# Trees and shrubs on the left bank, back to front: centre and half sizes.
CROWNS = [(57, 90, 3, 3), (53, 88, 4, 4), (48, 83, 6, 7), (40, 76, 9, 11),
          (28, 64, 13, 16), (6, 50, 14, 17), (14, 78, 16, 20), (46, 94, 5, 4),
          (34, 92, 7, 6), (40, 100, 8, 8),
          (30, 110, 13, 13), (6, 112, 18, 20), (38, 128, 8, 9), (20, 138, 16, 15),
          (4, 160, 18, 18), (26, 162, 11, 10), (10, 188, 18, 16), (28, 196, 10, 9)]
TRUNKS = [(12, 70, 150), (33, 80, 130), (22, 120, 180)]


class Canyon:
    def __init__(self):
        self.canvas = Canvas(WIDTH, HEIGHT, SCALE)
        self.fine = self._noise(3, 3, 1, octaves=2)
        self.medium = self._noise(14, 14, 2)
        self.streaks = self._noise(2, 26, 3, octaves=3)
        self.ripples = self._noise(12, 2, 4, octaves=3)
        self.leaves = self._noise(2, 2, 5, octaves=2)
        self.bumps = self._noise(24, 24, 6, octaves=5, roughness=0.55)
        self.strata = noise.profile(400, 9, 7)
        self.rim = noise.profile(HEIGHT, 8, 8, roughness=0.6)
        self.far_ridge = noise.profile(WIDTH, 7, 9, octaves=3)
        self.left_ridge = noise.profile(WIDTH, 10, 10, octaves=3)
        self.bank_left = noise.profile(HEIGHT, 12, 12, octaves=3)
        self.bank_right = noise.profile(HEIGHT, 12, 13, octaves=3)
        rng = random.Random(3)
        # Hollows where an overhang keeps the sun off the rock.
        self.alcoves = [(rng.uniform(75, 129), rng.uniform(5, 140), rng.uniform(5, 13))
                        for _ in range(6)]

    def _noise(self, cell_width, cell_height, seed, octaves=4, roughness=0.5):
        return noise.fractal(WIDTH, HEIGHT, cell_width, cell_height, seed, octaves,
                             roughness, SCALE)

    # Outlines, in picture pixels.

    def cliff_edge(self, y):
        """The left edge of the right-hand cliff against the sky."""
        t = clamp(y / VANISH[1])
        return 80.0 - 16.0 * t ** 0.8 + 9.0 * (self.rim[int(clamp(y, 0, HEIGHT - 1))] - 0.5)

    def cliff_foot(self, x):
        """Where the cliff face meets the floor of the canyon."""
        return VANISH[1] + 2.0 + max(0.0, x - VANISH[0]) * 0.62

    def far_top(self, x):
        return 70.0 + 10.0 * (self.far_ridge[int(clamp(x, 0, WIDTH - 1))] - 0.5)

    def left_top(self, x):
        return 22.0 + x * 0.78 + 12.0 * (self.left_ridge[int(clamp(x, 0, WIDTH - 1))] - 0.5)

    def stream(self, y):
        """(left, right) edges of the water at height y."""
        depth = max(0.0, y - VANISH[1] + 2.0)
        # The stream winds: a bend to the right, then back to the left.
        centre = VANISH[0] + 2.0 + depth * 0.05 + 18.0 * math.sin(depth / 30.0) * depth / 110.0
        half = 0.5 + depth * 0.43
        row = int(clamp(y, 0, HEIGHT - 1))
        ragged = 0.12 * depth
        return (centre - half + ragged * (self.bank_left[row] - 0.5),
                centre + half + ragged * (self.bank_right[row] - 0.5))

    # Building blocks.

    def rock_face(self, x, y):
        """Sandstone in full sun: beds running towards the vanishing point,
        upright streaks, hollows and ledges."""
        vx, vy = VANISH
        slope = (y - vy) / max(abs(x - vx), 1.0)
        layer = self.strata[int(clamp((slope + 3.0) * 60.0, 0, 399))]
        base = STRATA[int(layer * (len(STRATA) - 0.01))]
        base = mix(base, STRATA[(int(layer * 7) + 2) % len(STRATA)], 0.35)
        light = 0.85 + 2.2 * (self.bumps(x - 1.2, y - 1.2) - self.bumps(x + 1.2, y + 1.2))
        light += 0.25 * (self.medium(x, y) - 0.5)
        light *= 1.0 - 0.45 * smoothstep(0.55, 0.8, self.streaks(x, y))
        light *= 0.85 + 0.3 * self.fine(x, y)
        for ax, ay, ar in self.alcoves:
            d = math.hypot((x - ax) / (ar * 1.3), (y - ay) / ar)
            light *= 1.0 - 0.45 * (1.0 - smoothstep(0.6, 1.0, d))
        return scaled(base, clamp(light, 0.25, 1.5))

    def stone(self, cx, cy, radius, base, seed):
        shapes.stone(self.canvas, cx, cy, radius, base, seed, self.fine)

    def leaf_clump(self, cx, cy, radius, hue):
        """hue from -1 (dark green) to 1 (yellow-green)."""
        base = mix(LEAF, LEAF_LIGHT if hue > 0 else LEAF_DARK, abs(hue))
        shapes.leaf_clump(self.canvas, cx, cy, radius, (LEAF_SHADOW, base, LEAF_LIGHT),
                          self.leaves)

    def crown(self, cx, cy, rx, ry, rng):
        """A tree or shrub: a dark mass under clumps of leaves, the clumps
        facing the sun drawn last and brightest."""
        def mass(x, y, dx, dy):
            return mix(LEAF_SHADOW, LEAF_DARK, self.leaves(x, y))
        self.canvas.disc(cx, cy, rx, mass,
                         lambda x, y: 0.35 * (self.medium(x * 2.0, y * 2.0) - 0.5), ry / rx)
        clumps = []
        tint = rng.uniform(-0.3, 0.3)
        for _ in range(int(rx * ry * 1.6) + 6):
            angle = rng.uniform(0, 2 * math.pi)
            reach = math.sqrt(rng.random()) * 0.97
            dx, dy = math.cos(angle) * reach, math.sin(angle) * reach
            lit = clamp(0.45 - 0.5 * dx - 0.55 * dy + rng.uniform(-0.45, 0.45))
            radius = min(rx, ry) * rng.uniform(0.12, 0.26) + 0.5
            clumps.append((lit, cx + dx * rx, cy + dy * ry, radius))
        for lit, x, y, radius in sorted(clumps):
            self.leaf_clump(x, y, radius, clamp(lit * 1.6 - 0.8 + tint, -1.0, 1.0))

    def trunk(self, x, top, bottom, width):
        def colour(px, py, old):
            if abs(px - x - 0.8 * math.sin(py / 6.0)) > width / 2:
                return None
            return scaled((70, 56, 44), 0.6 + 0.6 * self.fine(px, py))
        self.canvas.paint(colour, (x - width - 2, top, x + width + 2, bottom))

    # Layers, back to front.

    def sky(self):
        self.canvas.paint(lambda x, y, old: mix(SKY_TOP, SKY_LOW, clamp(y / 95.0) ** 0.9),
                          (0, 0, WIDTH, 110))

    def cloud(self):
        # A few overlapping puffs make one small, uneven cloud.
        puffs = [(24.0, 15.0, 9.0, 5.0), (16.0, 17.0, 7.0, 3.8), (32.0, 16.5, 7.5, 3.6),
                 (27.0, 12.0, 5.5, 4.0), (40.0, 18.0, 4.5, 2.2), (10.0, 18.5, 4.0, 2.0)]

        def colour(x, y, old):
            fall = max(1.0 - math.hypot((x - px) / rx, (y - py) / ry)
                       for px, py, rx, ry in puffs)
            density = clamp((fall + 0.6 * (self.medium(x * 2.1, y * 2.6) - 0.5)) * 2.5)
            if density <= 0:
                return None
            underside = smoothstep(11.0, 21.0, y)
            body = mix(CLOUD, CLOUD_SHADOW, 0.8 * underside * (1.2 - self.medium(x * 3, y * 3)))
            return body, density ** 0.7
        self.canvas.paint(colour, (0, 4, 50, 26))

    def far_walls(self):
        def colour(x, y, old):
            top = self.far_top(x)
            if y < top:
                return None
            bands = self.strata[int(clamp((y - top) * 6.0, 0, 399))]
            rock = mix(FAR_ROCK, (150, 96, 88), bands * 0.7)
            rock = scaled(rock, 0.85 + 0.3 * self.medium(x * 2, y * 2))
            haze = 0.45 - 0.2 * clamp((y - top) / 25.0)
            return mix(rock, HAZE, haze), clamp((y - top) * SCALE)
        self.canvas.paint(colour, (30, 55, 90, 100))

    def left_wall(self):
        def colour(x, y, old):
            top = self.left_top(x)
            if y < top:
                return None
            # This wall faces away from the sun.
            rock = mix(scaled(self.rock_face(x, y), 0.55), SHADE, 0.3)
            rock = mix(rock, HAZE, 0.45 * clamp((x - 20.0) / 45.0))
            return rock, clamp((y - top) * SCALE)
        self.canvas.paint(colour, (0, 0, 70, 120))

    def cliff(self):
        def colour(x, y, old):
            edge = self.cliff_edge(y)
            if x < edge or y > self.cliff_foot(x) + 3:
                return None
            # The sun reaches the rim; the lower wall lies in the canyon's shade.
            sun = 1.0 - smoothstep(40.0, 150.0, y) * 0.45
            rock = scaled(self.rock_face(x, y), sun)
            rock = mix(rock, SHADE, 0.25 * (1.0 - sun) + 0.1)
            distance = clamp(1.0 - (x - VANISH[0]) / 30.0) * clamp(1.4 - (y - 40.0) / 70.0)
            rock = mix(rock, HAZE, 0.45 * distance)
            return rock, clamp((x - edge) * SCALE)
        self.canvas.paint(colour, (40, 0, WIDTH, HEIGHT))

    def floor(self):
        def colour(x, y, old):
            if y < VANISH[1] - 1 or (y < self.cliff_foot(x) - 1 and x > VANISH[0] - 5):
                return None
            near = clamp((y - VANISH[1]) / 100.0)
            ground = scaled(SAND, 0.7 + 0.5 * self.bumps(x * 1.5, y * 1.5) + 0.15 * near)
            ground = mix(ground, (120, 96, 80), 0.5 * self.medium(x * 2, y))
            ground = scaled(ground, 0.8 + 0.4 * self.leaves(x, y))
            return mix(ground, HAZE, 0.4 * (1.0 - near))
        self.canvas.paint(colour, (0, VANISH[1] - 2, WIDTH, HEIGHT))

    def water(self):
        def colour(x, y, old):
            left, right = self.stream(y)
            if not left - 1 < x < right + 1:
                return None
            across = (x - left) / max(right - left, 0.5)
            middle = 1.0 - abs(across * 2.0 - 1.0)
            near = clamp((y - VANISH[1]) / 110.0)
            body = mix(WATER_SHALLOW, WATER, smoothstep(0.0, 0.35, middle))
            body = mix(body, WATER_DEEP, 0.55 * smoothstep(0.3, 1.0, middle) * near)
            ripple = self.ripples(x, y) - 0.5
            body = scaled(body, 1.0 + 0.35 * ripple * (0.4 + near))
            # Pools and shallows: broad patches of darker and paler water.
            body = scaled(body, 0.85 + 0.3 * self.medium(x * 1.5, y * 0.7))
            if self.fine(x, y) > 0.85 and ripple > 0.15:
                body = mix(body, FOAM, 0.4)
            # The banks show faintly in the water beside them.
            body = mix(body, STRATA[1], 0.2 * smoothstep(0.6, 1.0, across) * (1.0 - near))
            body = mix(body, LEAF_DARK, 0.35 * (1.0 - smoothstep(0.0, 0.25, across)))
            body = mix(body, HAZE, 0.35 * (1.0 - near) ** 3)
            edge = min(x - left, right - x)
            return body, clamp(edge * SCALE + 0.5)
        self.canvas.paint(colour, (0, VANISH[1] - 2, WIDTH, HEIGHT))

    def cascade(self):
        """A small fall over a ledge of pale stone, foaming at its foot."""
        ledge = noise.profile(WIDTH, 6, 41, octaves=3)

        def colour(x, y, old):
            left, right = self.stream(y)
            if not left + 0.5 < x < right - 0.5:
                return None
            column = int(clamp(x, 0, WIDTH - 1))
            top = 146.0 + 2.5 * math.sin(x / 9.0) + 4.0 * (ledge[column] - 0.5)
            drop = 3.0 + 5.0 * ledge[WIDTH - 1 - column]
            if y < top - 1.2:
                return None
            if y < top:
                return mix((214, 190, 160), FOAM, 0.6 * self.fine(x, y)), 0.9
            fall = (y - top) / drop
            streak = self.streaks(x * 3.0, y * 0.5)
            if fall < 1.0:
                return mix(WATER, FOAM, clamp(0.5 + 0.5 * streak + 0.25 * fall)), 1.0
            # Foam spreads below the fall and thins out downstream.
            spread = clamp(1.0 - (fall - 1.0) / 2.5)
            bubbles = smoothstep(0.35, 0.75, self.leaves(x, y * 1.6) * 0.6 + spread * 0.7)
            return FOAM, bubbles * spread
        self.canvas.paint(colour, (0, 140, WIDTH, 180))

    def banks(self):
        """Stones along the water, more and bigger near the viewer."""
        rng = random.Random(11)
        stones = []
        for _ in range(260):
            y = rng.uniform(VANISH[1] + 2, HEIGHT + 3)
            left, right = self.stream(y)
            size = 0.3 + (y - VANISH[1]) / 40.0
            if rng.random() < 0.75:
                far_end = VANISH[0] + (y - VANISH[1] - 2.0) / 0.62  # the cliff's foot
                x = rng.uniform(right - 1.0, min(right + 12.0 * size, far_end))
            else:
                x = rng.uniform(left - 5.0 * size, left + 1.0)
            stones.append((y, x, size * rng.uniform(0.4, 1.6)))
        for number, (y, x, radius) in enumerate(sorted(stones)):
            base = mix((176, 124, 98), (126, 112, 104), rng.random())
            self.stone(x, y, radius, base, seed=number)

    def vegetation(self):
        rng = random.Random(21)
        for x, top, bottom in TRUNKS:
            self.trunk(x, top, bottom, 2.0)
        for cx, cy, rx, ry in CROWNS:
            self.crown(cx, cy, rx, ry, rng)
        clumps = []
        # Shrubs along the foot of the cliff and along both edges of the water.
        for _ in range(90):
            x = rng.uniform(66.0, WIDTH + 2.0)
            y = self.cliff_foot(x) + rng.uniform(-3.0, 2.0)
            size = 0.5 + (x - 60) / 60.0
            clumps.append((y, x, rng.uniform(1.0, 2.5) * size, rng.uniform(-0.9, 0.3)))
        for _ in range(70):
            y = rng.uniform(VANISH[1] + 3, 170)
            _, right = self.stream(y)
            size = 0.4 + (y - VANISH[1]) / 60.0
            x = right + rng.uniform(0.0, 4.0) * size
            clumps.append((y, x, rng.uniform(0.8, 1.8) * size, rng.uniform(-0.5, 0.9)))
        for _ in range(160):
            y = rng.uniform(VANISH[1] + 1, 175)
            left, _ = self.stream(y)
            size = 0.5 + (y - VANISH[1]) / 40.0
            x = left - rng.uniform(0.0, 8.0) * size
            clumps.append((y, x, rng.uniform(0.8, 1.6) * size, rng.uniform(-0.8, 0.8)))
        for y, x, radius, hue in sorted(clumps):
            self.leaf_clump(x, y, radius, hue)

    def foreground(self):
        rng = random.Random(31)
        for number in range(9):
            self.stone(rng.uniform(108, 134), rng.uniform(160, 206), rng.uniform(5, 12),
                       mix((166, 112, 86), (112, 98, 92), rng.random()), seed=1000 + number)

    def finish(self):
        """Darker corners, as a lens gives them, and a little grain."""
        def colour(x, y, old):
            d = math.hypot((x - WIDTH / 2) / WIDTH, (y - HEIGHT / 2) / HEIGHT)
            return scaled(old, (1.0 - 0.35 * d * d) * (0.96 + 0.08 * self.fine(x * 3, y * 3)))
        self.canvas.paint(colour)

    def paint(self, scales):
        for layer in (self.sky, self.cloud, self.far_walls, self.left_wall, self.cliff,
                      self.floor, self.water, self.cascade, self.banks, self.vegetation,
                      self.foreground, self.finish):
            layer()
        return self.canvas.images(scales)


def paint(scales=(1,)):
    """The photograph as RGB images of 129 x 200 times each scale, without
    the card's border."""
    return Canyon().paint(scales)
