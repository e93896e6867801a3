#!/usr/bin/python3
"""Draws the engine demo's images (flat colours, so screenshot checks can test exact pixels)."""
import os
from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "resources", "demo")


def solid(name, size, colour, border=None, width=0):
    img = Image.new("RGBA", size, colour)
    if border:
        d = ImageDraw.Draw(img)
        w, h = size
        d.rectangle([0, 0, w - 1, h - 1], outline=border, width=width)
    img.save(os.path.join(OUT, name))


def sheet():
    # Two 64x64 cells: green on the left, blue on the right; sprites pick one by texture rect.
    img = Image.new("RGBA", (128, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 63, 63], fill=(0, 200, 0, 255))
    d.rectangle([64, 0, 127, 63], fill=(0, 0, 220, 255))
    img.save(os.path.join(OUT, "sheet.png"))


def circle(name, size, colour):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse([0, 0, size - 1, size - 1], fill=colour)
    img.save(os.path.join(OUT, name))


def main():
    os.makedirs(OUT, exist_ok=True)
    solid("box.png", (64, 64), (220, 30, 30, 255))
    sheet()
    circle("disc.png", 96, (255, 140, 0, 255))
    # Nine-slice panel: 12 px white frame, grey middle.
    solid("panel.png", (48, 48), (90, 90, 90, 255), border=(255, 255, 255, 255), width=12)
    solid("bar_track.png", (400, 40), (40, 40, 40, 255))
    solid("bar_fill.png", (400, 40), (255, 200, 0, 255))
    circle("ring.png", 160, (0, 200, 200, 255))
    solid("button.png", (240, 80), (60, 120, 220, 255), border=(255, 255, 255, 255), width=4)
    solid("button_pressed.png", (240, 80), (30, 60, 110, 255), border=(255, 255, 255, 255), width=4)
    solid("button_disabled.png", (240, 80), (120, 120, 120, 255), border=(200, 200, 200, 255), width=4)


if __name__ == "__main__":
    main()
