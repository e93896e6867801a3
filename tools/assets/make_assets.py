#!/usr/bin/python3
"""Draw every image of the app into Resources/ (or --out DIR).

Run with Debian's interpreter, which has Pillow:  /usr/bin/python3 tools/assets/make_assets.py
Output is deterministic: the same sources give byte-identical PNGs.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, PngImagePlugin  # noqa: E402

import art  # noqa: E402
from registry import GROUPS  # noqa: E402

# Import order is the group order of the README.
import main_map  # noqa: E402,F401
import main_play  # noqa: E402,F401
import frame  # noqa: E402,F401
import panels  # noqa: E402,F401
import game3  # noqa: E402,F401
import game1  # noqa: E402,F401
import game10  # noqa: E402,F401
import game2  # noqa: E402,F401
import game4  # noqa: E402,F401
import game5  # noqa: E402,F401
import game6  # noqa: E402,F401
import game7  # noqa: E402,F401
import game8  # noqa: E402,F401
import game9  # noqa: E402,F401

REPO = os.path.dirname(os.path.dirname(HERE))


def render(fn):
    out = fn()
    img = out.image() if isinstance(out, art.Art) else out
    if not isinstance(img, Image.Image) or img.mode != "RGBA":
        raise TypeError("%s did not return an RGBA image" % fn.__name__)
    return img


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    # no text chunks, no time stamp: byte-identical on every run
    img.save(tmp, "PNG", optimize=True, pnginfo=PngImagePlugin.PngInfo())
    os.replace(tmp, path)


def contact_sheet(entries, path, cell=200):
    """All images of entries, scaled into cells on a checkerboard, with their names."""
    from PIL import ImageDraw, ImageFont
    cols = 6
    rows = (len(entries) + cols - 1) // cols
    label_h = 34
    sheet = Image.new("RGBA", (cols * cell, rows * (cell + label_h)), (255, 255, 255, 255))
    check = Image.new("RGBA", (cell, cell), (236, 236, 236, 255))
    cd = ImageDraw.Draw(check)
    for y in range(0, cell, 16):
        for x in range(0, cell, 16):
            if (x // 16 + y // 16) % 2:
                cd.rectangle((x, y, x + 15, y + 15), fill=(210, 210, 210, 255))
    f = ImageFont.truetype(art.font_path(), 13)
    d = ImageDraw.Draw(sheet)
    for i, (name, img) in enumerate(entries):
        x0, y0 = (i % cols) * cell, (i // cols) * (cell + label_h)
        sheet.alpha_composite(check, (x0, y0))
        scale = min(1.0, (cell - 8) / img.width, (cell - 8) / img.height)
        thumb = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))),
                           Image.LANCZOS)
        sheet.alpha_composite(thumb, (x0 + (cell - thumb.width) // 2, y0 + (cell - thumb.height) // 2))
        d.text((x0 + 4, y0 + cell + 2), name, font=f, fill=(0, 0, 0, 255))
        d.text((x0 + 4, y0 + cell + 17), "%d x %d" % img.size, font=f, fill=(90, 90, 90, 255))
    sheet.save(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "Resources"),
                    help="folder that receives main/, game1/ .. game10/")
    ap.add_argument("--only", default="", help="comma-separated groups to make (default all)")
    ap.add_argument("--sheet", default="", help="also write a contact sheet PNG of what was made")
    ap.add_argument("--list", action="store_true", help="list groups and images, make nothing")
    args = ap.parse_args()

    wanted = [g for g in args.only.split(",") if g] or list(GROUPS)
    unknown = [g for g in wanted if g not in GROUPS]
    if unknown:
        print("unknown group(s): %s; known: %s" % (", ".join(unknown), ", ".join(GROUPS)),
              file=sys.stderr)
        return 2
    if args.list:
        for g in wanted:
            print("%s: %s" % (g, " ".join(p for p, _ in GROUPS[g])))
        return 0

    made = []
    for g in wanted:
        for rel, fn in GROUPS[g]:
            img = render(fn)
            save(img, os.path.join(args.out, rel))
            made.append((rel, img))
    print("made %d images in %s" % (len(made), args.out))
    if args.sheet:
        contact_sheet(made, args.sheet)
        print("contact sheet: %s" % args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
