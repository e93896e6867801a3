"""Game 7, symbol recognition (game7/): 5 shapes x 4 colours x 3 variants, and answer marks.

Symbols are 84 x 84 on the 120 x 110 grid. Names: "<shape>_<colour>_<variant>.png" with shape
r round, s square, t triangle, p pentagon, f five-pointed star; colour r red, g green,
y yellow, b blue; variants 1 solid, 2 with a hole of the same shape, 3 with a band. Each has
an off-centre notch so a spinning symbol visibly turns.
"""
import math

from PIL import ImageChops

import palette as P
from art import Art, darker, lighter
from common import badge_right, badge_wrong
from registry import asset

G = "game7"
SIZE = 84
SHAPES = "rstpf"
COLOURS = {"r": (232, 72, 72), "g": (62, 176, 86), "y": (246, 196, 30), "b": (60, 120, 226)}


def outline(shape, cx, cy, r):
    """Polygon points (or None for the circle) of a shape of radius r."""
    def regular(n, rot=-90, rad=r):
        return [(cx + rad * math.cos(math.radians(rot + i * 360.0 / n)),
                 cy + rad * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]
    if shape == "r":
        return None
    if shape == "s":
        return regular(4, rot=-45, rad=r * 1.18)
    if shape == "t":
        return [(x, y + r * 0.18) for x, y in regular(3, rad=r * 1.18)]
    if shape == "p":
        return [(x, y + r * 0.05) for x, y in regular(5, rad=r * 1.05)]
    pts = []
    for i in range(10):
        ang = math.radians(-90 + i * 36)
        rad = r * 1.15 if i % 2 == 0 else r * 0.5
        pts.append((cx + rad * math.cos(ang), cy + r * 0.08 + rad * math.sin(ang)))
    return pts


def fill_shape(a, shape, cx, cy, r, paint, shadow=None):
    pts = outline(shape, cx, cy, r)
    if pts is None:
        a.circle(cx, cy, r, paint, shadow)
    else:
        a.poly(pts, paint, shadow)


def symbol(shape, colour, variant):
    a = Art(SIZE, SIZE)
    c = SIZE / 2
    r = 34
    base = COLOURS[colour]
    fill_shape(a, shape, c, c, r + 2.5, P.WHITE, shadow=(0, 1.5, 1.5, P.SOFT_SHADOW))
    fill_shape(a, shape, c, c, r, ("vgrad", lighter(base, 0.2), darker(base, 0.12)))
    if variant == 2:
        fill_shape(a, shape, c, c, r * 0.45, P.WHITE)
    elif variant == 3:
        band = Art(SIZE, SIZE)
        band.rrect((0, c - 5, SIZE, c + 5), 0, (255, 255, 255, 235))
        mask = Art(SIZE, SIZE)
        fill_shape(mask, shape, c, c, r - 1, P.WHITE)
        band.img.putalpha(ImageChops.multiply(band.img.getchannel("A"), mask.img.getchannel("A")))
        a.paste(band, 0, 0)
    # the notch that shows rotation
    a.circle(c, c - r * 0.64, 4.5, (255, 255, 255, 230))
    return a


for _s in SHAPES:
    for _c in COLOURS:
        for _v in (1, 2, 3):
            asset(G, "game7/%s_%s_%d.png" % (_s, _c, _v))(lambda s=_s, c=_c, v=_v: symbol(s, c, v))

asset(G, "game7/answer_right.png")(lambda: badge_right(160))
asset(G, "game7/answer_wrong.png")(lambda: badge_wrong(160))
