"""Game 5, pipes (game5/): the board and one tile per cell code, plain and lit ("_1").

Cells are 152 points apart, so tiles are 148 x 148; the board behind them is 632 x 632,
centred on the grid. Directions: up is towards row 0, the top of the screen.
"""
import palette as P
from art import Art, darker, lighter
from registry import asset

G = "game5"
TILE = 148
# code -> openings (u, r, d, l), movable
CODES = {"b": ("", False), "a1": ("u", False), "a2": ("r", False), "a3": ("d", False),
         "a4": ("l", False), "c1": ("ur", True), "c2": ("rd", True), "c3": ("dl", True),
         "c4": ("lu", True), "l1": ("ud", True), "l2": ("lr", True)}
PIPE = (150, 158, 174)
LIT = (70, 170, 240)


@asset(G, "game5/bg.png")
def board():
    a = Art(632, 632)
    a.rrect((4, 2, 628, 626), 40, (20, 44, 76, 150), shadow=(0, 4, 4, P.SHADOW))
    for r in range(4):
        for c in range(4):
            x, y = 12 + c * 152, 10 + r * 152
            a.rrect((x + 2, y + 2, x + 146, y + 146), 22, (255, 255, 255, 28))
    return a


def tile(code, lit):
    openings, movable = CODES[code]
    a = Art(TILE, TILE)
    s, c = TILE, TILE / 2
    if movable:
        face = ((252, 246, 232), (232, 222, 200), (200, 186, 160))
    elif code == "b":
        face = ((176, 184, 200), (140, 150, 170), (112, 120, 140))
    else:
        face = ((255, 226, 170), (246, 190, 100), (214, 150, 60))
    top, bottom, rim = face
    a.rrect((3, 3, s - 3, s - 3), 22, rim, shadow=(0, 2, 1.5, P.SOFT_SHADOW))
    a.rrect((3, 3, s - 3, s - 8), 22, ("vgrad", top, bottom))
    if code == "b":
        for k in range(4):
            y = 34 + k * 22
            a.rrect((30, y, s - 30, y + 6), 3, (255, 255, 255, 50))
        return a
    col = LIT if lit else PIPE
    ends = {"u": (c, 0), "r": (s, c), "d": (c, s), "l": (0, c)}
    for o in openings:
        ex, ey = ends[o]
        a.stroke([(c, c), (ex, ey)], 46, darker(col, 0.3))
    for o in openings:
        ex, ey = ends[o]
        a.stroke([(c, c), (ex, ey)], 36, ("vgrad", lighter(col, 0.25), col))
    if len(openings) == 1:
        # an end pipe: a cap with a flange where the water starts or ends
        a.circle(c, c, 34, darker(col, 0.3))
        a.circle(c, c, 28, ("vgrad", lighter(col, 0.3), col))
        a.circle(c, c, 12, darker(col, 0.4))
    for o in openings:
        ex, ey = ends[o]
        fx, fy = (ex + (c - ex) * 0.08, ey + (c - ey) * 0.08)
        if o in "ud":
            a.rrect((c - 28, fy - 6, c + 28, fy + 6), 4, darker(col, 0.2))
        else:
            a.rrect((fx - 6, c - 28, fx + 6, c + 28), 4, darker(col, 0.2))
    if movable:
        for x, y in ((16, 16), (s - 16, 16), (16, s - 20), (s - 16, s - 20)):
            a.circle(x, y, 3.5, (170, 150, 120))
    return a


for _code in CODES:
    asset(G, "game5/%s.png" % _code)(lambda k=_code: tile(k, False))
    asset(G, "game5/%s_1.png" % _code)(lambda k=_code: tile(k, True))
