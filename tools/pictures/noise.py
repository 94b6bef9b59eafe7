"""Seeded value noise, built from small random grids enlarged by PIL's
bicubic filter, so that painting stays fast in plain Python."""

import random

from PIL import Image


class Field:
    """Noise over a width x height scene, sampled scale times per unit and
    read with field(x, y) in scene units; it continues as a mirror image
    beyond its edges."""

    def __init__(self, width, height, scale, values):
        self.columns = round(width * scale)
        self.rows = round(height * scale)
        self.scale = scale
        self.values = values

    def __call__(self, x, y):
        column = _mirrored(int(x * self.scale), self.columns)
        row = _mirrored(int(y * self.scale), self.rows)
        return self.values[row * self.columns + column]


def _mirrored(index, size):
    """Folds an index back into [0, size), so that reading past an edge
    continues the noise smoothly instead of repeating one value."""
    index %= 2 * size
    return index if index < size else 2 * size - 1 - index


def _value_noise(columns, rows, cell_columns, cell_rows, rng):
    """Smooth noise in [0, 1] whose features are about one cell across."""
    grid_columns = columns // cell_columns + 4
    grid_rows = rows // cell_rows + 4
    grid = Image.new("F", (grid_columns, grid_rows))
    grid.putdata([rng.random() for _ in range(grid_columns * grid_rows)])
    big = grid.resize((grid_columns * cell_columns, grid_rows * cell_rows), Image.BICUBIC)
    # Skip the outer cells, where the filter runs short of neighbours.
    left = cell_columns + rng.randrange(cell_columns)
    top = cell_rows + rng.randrange(cell_rows)
    return list(big.crop((left, top, left + columns, top + rows)).getdata())


def fractal(width, height, cell_width, cell_height, seed, octaves=4,
            roughness=0.5, scale=1):
    """Octaves of value noise, each half the size of the one before, with
    the contrast stretched so that values spread over about [0, 1]."""
    rng = random.Random(seed)
    columns = round(width * scale)
    rows = round(height * scale)
    total = [0.0] * (columns * rows)
    amplitude = 1.0
    for octave in range(octaves):
        cell_columns = max(1, round(cell_width * scale) >> octave)
        cell_rows = max(1, round(cell_height * scale) >> octave)
        layer = _value_noise(columns, rows, cell_columns, cell_rows, rng)
        for i, value in enumerate(layer):
            total[i] += amplitude * (value - 0.5)
        amplitude *= roughness
    spread = (sum(v * v for v in total) / len(total)) ** 0.5 or 1.0
    # Three standard deviations cover nearly all values.
    values = [min(max(0.5 + v / (6 * spread), 0.0), 1.0) for v in total]
    return Field(width, height, scale, values)


def profile(length, cell, seed, octaves=4, roughness=0.5):
    """One-dimensional fractal noise over [0, length), one value per unit,
    for outlines such as ridges."""
    return fractal(length, 1, cell, 1, seed, octaves, roughness).values
