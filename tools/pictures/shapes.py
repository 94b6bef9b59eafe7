"""Stones and clumps of leaves, shared by the landscapes. Light comes from
the direction SUN (an angle in the picture, y pointing down)."""

import math
import random

from canvas import clamp, mix, scaled

SUN = math.radians(225)  # the upper left


def stone(canvas, cx, cy, radius, base, seed, grain, squash=0.7, sun=SUN):
    """An angular stone: a star-shaped polygon whose sides are flat faces
    lit by the sun, around a flat top. grain(x, y) in [0, 1] roughens it."""
    rng = random.Random(seed)
    count = rng.randrange(6, 10)
    angles = sorted(rng.uniform(0, 2 * math.pi) for _ in range(count))
    corners = [(math.cos(a) * rng.uniform(0.75, 1.0), math.sin(a) * rng.uniform(0.7, 1.0))
               for a in angles]
    facets = []
    for i, (ax, ay) in enumerate(corners):
        bx, by = corners[(i + 1) % count]
        outward = math.atan2(ay + by, ax + bx)
        light = (0.5 + 0.45 * math.cos(outward - sun)) * rng.uniform(0.85, 1.1)
        facets.append((ax, ay, bx, by, light))
    top = rng.uniform(0.35, 0.6)
    height = radius * squash

    def colour(x, y, old):
        dx = (x - cx) / radius
        dy = (y - cy) / height
        for ax, ay, bx, by, light in facets:
            if ax * dy - ay * dx < 0 or dx * by - dy * bx < 0:
                continue  # not in this facet's wedge
            side = (bx - ax) * (dy - ay) - (by - ay) * (dx - ax)
            if side < 0:
                return None
            if math.hypot(dx, dy) < top:
                light = 0.95
            tone = light * (0.8 + 0.4 * grain(x, y))
            inset = side / math.hypot(bx - ax, by - ay)
            return scaled(base, tone), clamp(inset * radius * canvas.scale)
        return None
    canvas.paint(colour, (cx - radius, cy - height, cx + radius, cy + height))


def leaf_clump(canvas, cx, cy, radius, colours, leaves, sun=SUN):
    """A clump of leaves, shaded from colours = (shadow, base, light) and
    textured by leaves(x, y) in [0, 1], which also frays its outline."""
    shadow, base, lit = colours
    lx, ly = math.cos(sun), math.sin(sun)

    def colour(x, y, dx, dy):
        nz = math.sqrt(max(0.0, 1.0 - dx * dx - dy * dy))
        light = clamp(0.75 * (lx * dx + ly * dy) + 0.45 * nz)
        tone = clamp(light * 1.1 + (leaves(x, y) - 0.5) * 1.3 - 0.1)
        if tone < 0.5:
            return mix(shadow, base, tone * 2.0)
        return mix(base, lit, (tone - 0.5) * 1.2)
    canvas.disc(cx, cy, radius, colour, lambda x, y: 0.8 * (leaves(x * 1.4 + 7, y * 1.4) - 0.55))
