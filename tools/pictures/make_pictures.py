#!/usr/bin/python3
"""Paints the pictures built into Zelvano and writes them into the source
tree. Every run produces the same files: all randomness is seeded.

The pictures are the project's own work, made by these scripts alone, and are
licensed like the rest of Zelvano under GPL-3.0-or-later."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree clean

import card_back  # noqa: E402
import card_shape  # noqa: E402
import eye_icon  # noqa: E402
import eye_svg  # noqa: E402
import gif  # noqa: E402
import ico  # noqa: E402
import lake  # noqa: E402
import target_card  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOURCE = os.path.join(ROOT, "src")
DESKTOP_ICONS = os.path.join(ROOT, "packaging", "icons")

# Sizes of the desktop's icons. The 16 and 32 pixel ones are the window
# icon's own images; up to 24 pixels the eye keeps the window icon's crisp
# 16 colours, from 48 pixels on its edges are smoothed.
ICO_SIZES = (16, 32)
CRISP_SIZES = (22, 24)
SMOOTH_SIZES = (48, 64, 128, 256)

# The sharper versions for screens with more pixels than one per unit: the
# cards at twice their size (at one and a half, 129 pixels come to no whole
# number), the About box's photograph at one and a half and twice. Qt picks
# them by the names "name@1.5x" and "name@2x".
CARD_SCALES = (2,)
PHOTO_SCALES = (1.5, 2)


def make_icon(path):
    ico.write(path, [(32,) + eye_icon.paint(32, eye_icon.LARGE),
                     (16,) + eye_icon.paint(16, eye_icon.SMALL)])


def make_desktop_icons(ico_path):
    """The eye at every size of the desktop's icon theme, and scalable."""
    from PIL import Image

    def save(image, size):
        image.save(os.path.join(DESKTOP_ICONS, "eye-%d.png" % size), "PNG", optimize=True)

    for size in ICO_SIZES:
        with Image.open(ico_path) as icon:
            icon.size = (size, size)
            icon.load()
            save(icon.convert("RGBA"), size)
    for size in CRISP_SIZES:
        indices, transparent = eye_icon.paint(size, eye_icon.SMALL)
        image = Image.new("RGBA", (size, size))
        image.putdata([(0, 0, 0, 0) if clear else eye_icon.RGB[index] + (255,)
                       for index, clear in zip(indices, transparent)])
        save(image, size)
    for size in SMOOTH_SIZES:
        image = Image.new("RGBA", (size, size))
        image.putdata(eye_icon.paint_smooth(size, eye_icon.LARGE))
        save(image, size)
    with open(os.path.join(DESKTOP_ICONS, "eye.svg"), "w", encoding="utf-8") as file:
        file.write(eye_svg.svg(eye_icon.LARGE))


def scaled_path(path, scale, extension):
    """Where the picture painted at a scale goes: "name@2x.png" beside
    "name.gif"."""
    return "%s@%gx.%s" % (os.path.splitext(path)[0], scale, extension)


def make_card(path, painter):
    palette, indices, transparent, sharp = painter.paint(CARD_SCALES)
    gif.write(path, card_shape.WIDTH, card_shape.HEIGHT, palette, indices, transparent)
    for scale, image in zip(CARD_SCALES, sharp):
        image.save(scaled_path(path, scale, "png"), "PNG", optimize=True)


def make_lake(path):
    photos = lake.paint((1,) + PHOTO_SCALES)
    for scale, photo in zip((None,) + PHOTO_SCALES, photos):
        photo.save(scaled_path(path, scale, "jpg") if scale else path,
                   "JPEG", quality=90, progressive=False)


def main():
    app = os.path.join(SOURCE, "app", "pictures")
    make_icon(os.path.join(app, "eye.ico"))
    make_desktop_icons(os.path.join(app, "eye.ico"))
    make_card(os.path.join(app, "card-back.gif"), card_back)
    make_card(os.path.join(app, "target-card.gif"), target_card)
    make_lake(os.path.join(SOURCE, "dialogs", "pictures", "lake.jpg"))


if __name__ == "__main__":
    main()
