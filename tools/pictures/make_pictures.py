#!/usr/bin/python3
"""Paints the pictures built into Zelvano and writes them into the source
tree. Every run produces the same files: all randomness is seeded."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree clean

import card_back  # noqa: E402
import card_shape  # noqa: E402
import eye_icon  # noqa: E402
import gif  # noqa: E402
import ico  # noqa: E402
import lake  # noqa: E402
import target_card  # noqa: E402

SOURCE = os.path.normpath(os.path.join(HERE, "..", "..", "src"))


def make_icon(path):
    ico.write(path, [(32,) + eye_icon.paint(32, eye_icon.LARGE),
                     (16,) + eye_icon.paint(16, eye_icon.SMALL)])


def make_desktop_icons(ico_path):
    """The icon's images as PNG files, for the desktop's icon theme."""
    from PIL import Image
    for size in (16, 32):
        with Image.open(ico_path) as icon:
            icon.size = (size, size)
            icon.load()
            png = os.path.join(os.path.dirname(ico_path), "eye-%d.png" % size)
            icon.convert("RGBA").save(png, "PNG", optimize=True)


def make_card(path, painter):
    palette, indices, transparent = painter.paint()
    gif.write(path, card_shape.WIDTH, card_shape.HEIGHT, palette, indices, transparent)


def make_lake(path):
    lake.paint().save(path, "JPEG", quality=90, progressive=False)


def main():
    app = os.path.join(SOURCE, "app", "pictures")
    make_icon(os.path.join(app, "eye.ico"))
    make_desktop_icons(os.path.join(app, "eye.ico"))
    make_card(os.path.join(app, "card-back.gif"), card_back)
    make_card(os.path.join(app, "target-card.gif"), target_card)
    make_lake(os.path.join(SOURCE, "dialogs", "pictures", "lake.jpg"))


if __name__ == "__main__":
    main()
