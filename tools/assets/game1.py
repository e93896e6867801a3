"""Game 1, memory blocks (game1/): the seven faces, task icons and mission marks.

Faces are 90 x 90: with the 10-point gap the board pitch is 100, so boards up to 7 columns
by 7 rows fit between the screen edges and under the mission banner (690 x 690 centred on
the screen's middle leaves the banner at 1067 clear).
"""
import palette as P
from art import Art, darker, lighter
from common import badge_current, badge_pending, badge_right, badge_wrong
from registry import asset

G = "game1"
FACE = 90

PLAIN = ((240, 236, 228), (210, 204, 194), (184, 176, 164))   # top, bottom, rim
GREEN = (lighter(P.GREEN, 0.2), P.GREEN_DARK, darker(P.GREEN_DARK, 0.2))
BLUE = (lighter(P.BLUE, 0.2), P.BLUE_DARK, darker(P.BLUE_DARK, 0.2))
MARK = P.ORANGE


def tile(size, colours):
    top, bottom, rim = colours
    a = Art(size, size)
    k = size / 90.0
    a.rrect((3 * k, 2 * k, size - 3 * k, size - 3 * k), 18 * k, rim,
            shadow=(0, 2 * k, 1.5 * k, P.SOFT_SHADOW))
    a.rrect((3 * k, 2 * k, size - 3 * k, size - 7 * k), 18 * k, ("vgrad", top, bottom))
    a.rrect((10 * k, 6 * k, size - 10 * k, 30 * k), 12 * k,
            ("vgrad", (255, 255, 255, 90), (255, 255, 255, 0)))
    return a


def circle_mark(a, cx, cy, r):
    a.circle(cx, cy, r + 3, P.WHITE)
    a.circle(cx, cy, r, ("vgrad", lighter(MARK, 0.2), P.ORANGE_DARK))
    a.circle(cx, cy, r * 0.42, P.WHITE)


def triangle_mark(a, cx, cy, r):
    def tri(rad):
        return [(cx, cy - rad), (cx + rad * 0.95, cy + rad * 0.62), (cx - rad * 0.95, cy + rad * 0.62)]
    a.stroke(tri(r + 1), 6, P.WHITE, closed=True)
    a.poly(tri(r + 1), P.WHITE)
    a.poly(tri(r - 1.5), ("vgrad", lighter(MARK, 0.2), P.ORANGE_DARK))


def face(kind, size=FACE):
    """kind: green, blue, circle, triangle, greencircle, greentriangle, normal."""
    colours = GREEN if kind.startswith("green") else BLUE if kind == "blue" else PLAIN
    a = tile(size, colours)
    k = size / 90.0
    cx, cy = size / 2, size / 2 - 2 * k
    if kind.endswith("circle"):
        circle_mark(a, cx, cy, 20 * k)
    elif kind.endswith("triangle"):
        triangle_mark(a, cx, cy + 2 * k, 22 * k)
    elif kind == "normal":
        # a faint emboss so the covered face does not read as a colour
        a.circle(cx, cy, 9 * k, (255, 255, 255, 70))
        a.circle(cx, cy, 5 * k, (150, 140, 128, 60))
    return a


FACES = (("green", "green"), ("blue", "blue"), ("yuan", "circle"), ("sanjiao", "triangle"),
         ("greenround", "greencircle"), ("greenth", "greentriangle"), ("normal", "normal"))
for _file, _kind in FACES:
    asset(G, "game1/%s.png" % _file)(lambda k=_kind: face(k))


# Task icons on the top bar, 25 points apart: 22 x 22.
asset(G, "game1/noanswer.png")(lambda: badge_pending(22))
asset(G, "game1/answering.png")(lambda: badge_current(22))
asset(G, "game1/answererror.png")(lambda: badge_wrong(22))
asset(G, "game1/scuess.png")(lambda: badge_right(22))


def mission_mark(kind):
    """The mark on the mission banner, 64 x 64: a small face, or the bare mark."""
    if kind in ("circle", "triangle"):
        a = Art(64, 64)
        a.circle(32, 32, 30, (255, 255, 255, 40))
        if kind == "circle":
            circle_mark(a, 32, 32, 18)
        else:
            triangle_mark(a, 32, 34, 20)
        return a
    return face(kind, 64)


for _n, _kind in enumerate(("green", "blue", "circle", "triangle", "greencircle", "greentriangle")):
    asset(G, "game1/mission_%d.png" % _n)(lambda k=_kind: mission_mark(k))
