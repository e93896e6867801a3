#!/usr/bin/python3
"""One picture of every game's screens: a row per game, its map, panel, play and result screens.

    /usr/bin/python3 tools/gallery/contact_sheet.py SHOTS_DIR OUT.png [--width W]
"""
import argparse
import os

from PIL import Image, ImageDraw

SCREENS = ("map", "panel", "play", "result")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("shots")
    parser.add_argument("out")
    parser.add_argument("--width", type=int, default=150, help="width of one screen in the sheet")
    args = parser.parse_args()

    w = args.width
    h = w * 1334 // 750
    pad = 6
    games = range(1, 11)
    sheet = Image.new("RGB", (pad + len(SCREENS) * (w + pad), pad + len(games) * (h + pad)), (40, 40, 40))
    draw = ImageDraw.Draw(sheet)
    for row, game in enumerate(games):
        for col, screen in enumerate(SCREENS):
            x, y = pad + col * (w + pad), pad + row * (h + pad)
            path = os.path.join(args.shots, "game%d-%s.png" % (game, screen))
            if os.path.exists(path):
                sheet.paste(Image.open(path).convert("RGB").resize((w, h)), (x, y))
            else:
                draw.rectangle((x, y, x + w - 1, y + h - 1), outline=(120, 120, 120))
                draw.text((x + 8, y + 8), "game %d %s\nmissing" % (game, screen), fill=(200, 200, 200))
    sheet.save(args.out, optimize=True)
    print(os.path.relpath(args.out))


if __name__ == "__main__":
    main()
