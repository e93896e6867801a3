"""Game 9, block elimination (game9/): the two boards, the block and its fifteen outlines.

A block is drawn at 200 x 200 and scaled to its board's cell; the two-line group label (size 60
in the block's own space) then fits inside it. Its outline image is named by the
sides on which a block of the same group touches it ("l", "r", "u", "d", in that order); on
those sides the face runs to the edge, so a group reads as one piece. The group label on it
is white, so the face is saturated.
"""
import itertools

import palette as P
from art import Art, darker, lighter
from common import badge_right, badge_wrong
from registry import asset

G = "game9"
UNIT = 200
# flat colours: joined blocks must meet without a seam
FACE = lighter(P.BLUE, 0.05)
EDGE = darker(P.BLUE_DARK, 0.3)


@asset(G, "game9/g9_map_bg0.png")
def play_board():
    a = Art(600, 600)
    a.rrect((0, 0, 600, 600), 24, (255, 255, 255, 40))
    a.rrect_frame((0, 0, 600, 600), 24, 4, (255, 255, 255, 110))
    return a


@asset(G, "game9/g9_map_bg1.png")
def target_board():
    a = Art(280, 280)
    a.rrect((0, 0, 280, 280), 18, (255, 255, 255, 40))
    a.rrect_frame((0, 0, 280, 280), 18, 4, P.YELLOW + (200,))
    return a


def block(joined):
    """A block whose face reaches the edges named in joined (a subset of 'lrud')."""
    a = Art(UNIT, UNIT)
    m, r = 10, 32
    x0 = 0 if "l" in joined else m
    x1 = UNIT if "r" in joined else UNIT - m
    y0 = 0 if "u" in joined else m
    y1 = UNIT if "d" in joined else UNIT - m
    # round only the corners between two open sides
    a.rrect((x0, y0, x1, y1), r, EDGE)
    for side in joined:
        if side == "l":
            a.rrect((0, y0, UNIT / 2, y1), 0, EDGE)
        elif side == "r":
            a.rrect((UNIT / 2, y0, UNIT, y1), 0, EDGE)
        elif side == "u":
            a.rrect((x0, 0, x1, UNIT / 2), 0, EDGE)
        elif side == "d":
            a.rrect((x0, UNIT / 2, x1, UNIT), 0, EDGE)
    inset = 8
    ix0 = x0 if "l" in joined else x0 + inset
    ix1 = x1 if "r" in joined else x1 - inset
    iy0 = y0 if "u" in joined else y0 + inset
    iy1 = y1 if "d" in joined else y1 - inset
    inner = Art(UNIT, UNIT)
    inner.rrect((ix0, iy0, ix1, iy1), r - inset, FACE)
    for side in joined:
        if side == "l":
            inner.rrect((0, iy0, UNIT / 2, iy1), 0, FACE)
        elif side == "r":
            inner.rrect((UNIT / 2, iy0, UNIT, iy1), 0, FACE)
        elif side == "u":
            inner.rrect((ix0, 0, ix1, UNIT / 2), 0, FACE)
        elif side == "d":
            inner.rrect((ix0, UNIT / 2, ix1, UNIT), 0, FACE)
    a.paste(inner, 0, 0)
    return a


asset(G, "game9/g9_unit.png")(lambda: block(""))
for _n in range(1, 5):
    for _combo in itertools.combinations("lrud", _n):
        _name = "".join(_combo)
        asset(G, "game9/%s.png" % _name)(lambda j=_name: block(j))

asset(G, "game9/scuess.png")(lambda: badge_right(160))
asset(G, "game9/error.png")(lambda: badge_wrong(160))
