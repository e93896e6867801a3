"""Ready-panel pictures: gameN/square.png and game 3's selectMission1..3.png (340 x 340).

The picture sits between the gate line (1134) and the instruction (700) of the panel; each
shows what the game asks of the player.
"""
import math

import palette as P
import game1
import game10
from art import Art, darker, lighter, rgba
from common import check_mark
from game3 import COLOURS, DEFAULT_COLOURS, splash
from registry import asset

G = "panels"
S = 340


def frame(scene_top, scene_bottom):
    a = Art(S, S)
    a.rrect((8, 6, S - 8, S - 10), 44, P.WHITE, shadow=(0, 5, 5, P.SHADOW))
    a.rrect((20, 18, S - 20, S - 22), 34, ("vgrad", scene_top, scene_bottom))
    return a


def ball(a, cx, cy, r, colour):
    a.circle(cx, cy, r, ("vgrad", lighter(colour, 0.25), darker(colour, 0.15)),
             shadow=(0, 3, 2, (0, 0, 0, 60)))
    a.ellipse((cx - r * 0.55, cy - r * 0.7, cx + r * 0.15, cy - r * 0.2), (255, 255, 255, 110))


@asset(G, "game1/square.png")
def square1():
    a = frame((232, 244, 250), (206, 226, 240))
    kinds = ["green", "normal", "blue", "normal", "circle", "green", "blue", "normal", "triangle"]
    for i, k in enumerate(kinds):
        r, c = divmod(i, 3)
        a.paste(game1.face(k), 48 + c * 86, 44 + r * 86, scale=0.8 * 90 / 90)
    # a pointing hand is too busy at this size: a selection ring says "pick"
    a.rrect_frame((44, 40, 44 + 80, 40 + 80), 18, 5, P.ORANGE)
    return a


@asset(G, "game2/square.png")
def square2():
    a = frame((226, 240, 252), (196, 220, 244))
    for cx, cy, r, col, trail in ((110, 120, 38, P.RED, 1), (230, 110, 32, P.BLUE, 1),
                                  (170, 220, 42, P.GREEN, -1), (255, 240, 28, P.YELLOW, 0),
                                  (80, 250, 26, P.PURPLE, 0)):
        if trail:
            for k in range(3):
                a.rrect((cx - r - 30 - k * 14, cy - 4 + k * 10 - 10, cx - r - 8 - k * 14,
                         cy + k * 10 - 10), 2.5, (255, 255, 255, 160))
        ball(a, cx, cy, r, col)
    a.ring(110, 120, 48, 43, rgba(P.ORANGE, 230))
    return a


def word_card(a, box, word, colour, second=None, picture=None):
    x0, y0, x1, y1 = box
    a.rrect(box, 22, P.WHITE, shadow=(0, 3, 3, P.SHADOW))
    cx = (x0 + x1) / 2
    h = y1 - y0
    if picture is None and second is None:
        a.text(cx, y0 + h * 0.5, word, 64, colour)
        return
    a.text(cx, y0 + h * 0.3, word, 52, colour)
    for x in range(int(x0) + 24, int(x1) - 24, 16):
        a.rrect((x, y0 + h * 0.52, x + 9, y0 + h * 0.52 + 2.5), 1, (214, 220, 228))
    if picture is not None:
        a.paste_centred(picture, cx, y0 + h * 0.75, scale=0.55)
    else:
        a.text(cx, y0 + h * 0.75, second[0], 52, second[1])


def colour(name):
    """RGB of a colour of the table by its picture name (color_<name>.png)."""
    return dict(COLOURS).get("color_%s.png" % name) or dict(DEFAULT_COLOURS)["color_%s.png" % name]


def mission(kind):
    a = frame((255, 246, 230), (252, 226, 196))
    box = (60, 52, 280, 262)
    if kind == 1:
        word_card(a, box, "红色", colour("blue"))
    elif kind == 2:
        word_card(a, box, "绿色", colour("black"), picture=splash(colour("green")))
    else:
        word_card(a, box, "蓝色", colour("red"), second=("黄色", colour("blue")))
    # the two answers
    for cx, col, tick in ((112, P.RED, False), (228, P.GREEN, True)):
        a.circle(cx, 292, 22, col, shadow=(0, 2, 1.5, P.SOFT_SHADOW))
        if tick:
            check_mark(a, cx, 292, 24, 5, P.WHITE)
        else:
            a.stroke([(cx - 9, 283), (cx + 9, 301)], 5, P.WHITE)
            a.stroke([(cx + 9, 283), (cx - 9, 301)], 5, P.WHITE)
    return a


for _k in (1, 2, 3):
    asset(G, "game3/selectMission%d.png" % _k)(lambda k=_k: mission(k))
asset(G, "game3/square.png")(lambda: mission(1))


def disk(a, cx, cy, w, colour, h=22):
    a.rrect((cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), h / 2,
            ("vgrad", lighter(colour, 0.25), darker(colour, 0.15)), shadow=(0, 2, 1.5, P.SOFT_SHADOW))


@asset(G, "game4/square.png")
def square4():
    a = frame((236, 242, 252), (210, 220, 244))
    # side view on the left
    for i, (w, col) in enumerate(((130, P.BLUE), (100, P.RED), (70, P.YELLOW), (44, P.GREEN))):
        disk(a, 105, 250 - i * 26, w, col)
    a.rrect((38, 266, 172, 272), 3, (150, 160, 190))
    # top view on the right: concentric rings
    cx, cy = 240, 170
    for r, col in ((66, P.BLUE), (51, P.RED), (36, P.YELLOW), (22, P.GREEN)):
        a.circle(cx, cy, r, ("vgrad", lighter(col, 0.2), darker(col, 0.1)))
    a.circle(cx, cy, 8, P.WHITE)
    a.stroke([(176, 240), (196, 222)], 4, (120, 130, 160))
    return a


def pipe_tile(a, x, y, s, kind, lit):
    a.rrect((x, y, x + s, y + s), 12, (246, 240, 226), shadow=(0, 2, 1.5, P.SOFT_SHADOW))
    col = P.BLUE if lit else (150, 156, 170)
    c = s / 2
    segs = {"h": [((0, c), (s, c))], "v": [((c, 0), (c, s))],
            "ne": [((c, 0), (c, c)), ((c, c), (s, c))], "sw": [((c, s), (c, c)), ((c, c), (0, c))],
            "nw": [((c, 0), (c, c)), ((c, c), (0, c))], "se": [((c, s), (c, c)), ((c, c), (s, c))]}
    for (x0, y0), (x1, y1) in segs[kind]:
        a.stroke([(x + x0, y + y0), (x + x1, y + y1)], s * 0.24, darker(col, 0.2))
        a.stroke([(x + x0, y + y0), (x + x1, y + y1)], s * 0.14, col)


@asset(G, "game5/square.png")
def square5():
    a = frame((232, 246, 240), (206, 232, 222))
    layout = [["se", "h", "sw"], ["v", "ne", "nw"], ["ne", "h", "h"]]
    lit = {(0, 0), (0, 1), (0, 2), (1, 0), (2, 0), (2, 1), (2, 2)}
    s = 84
    for r in range(3):
        for c in range(3):
            pipe_tile(a, 44 + c * (s + 5), 44 + r * (s + 5), s, layout[r][c], (r, c) in lit)
    return a


def bomb(a, cx, cy, r):
    a.circle(cx, cy, r, ("vgrad", (90, 96, 110), (36, 40, 50)), shadow=(0, 2, 1.5, P.SOFT_SHADOW))
    a.ellipse((cx - r * 0.6, cy - r * 0.7, cx - r * 0.05, cy - r * 0.25), (255, 255, 255, 90))
    a.rrect((cx + r * 0.35, cy - r * 1.05, cx + r * 0.75, cy - r * 0.65), 2, (120, 126, 140))
    a.stroke([(cx + r * 0.6, cy - r * 0.95), (cx + r * 0.95, cy - r * 1.35)], 2.5, (170, 120, 70))
    a.star(cx + r * 1.0, cy - r * 1.45, r * 0.38, P.ORANGE, r_in=r * 0.15, points=6)


@asset(G, "game6/square.png")
def square6():
    a = frame((240, 240, 250), (218, 218, 238))
    s = 60
    for r in range(4):
        for c in range(4):
            x, y = 46 + c * (s + 6), 46 + r * (s + 6)
            a.rrect((x, y, x + s, y + s), 12, (246, 242, 234), shadow=(0, 2, 1, P.SOFT_SHADOW))
    for r, c in ((1, 1), (2, 3), (0, 2)):
        bomb(a, 46 + c * 66 + 30, 46 + r * 66 + 32, 17)
    # start and end blocks and a trace that avoids the bombs
    for r, c, col in ((3, 0, P.GREEN), (0, 3, P.BLUE)):
        x, y = 46 + c * 66, 46 + r * 66
        a.rrect((x, y, x + s, y + s), 12, col)
    pts = [(76, 274), (142, 274), (208, 274), (208, 208), (274, 208), (274, 142), (274, 76)]
    a.stroke(pts, 9, rgba(P.ORANGE, 230))
    return a


def symbol(a, shape, cx, cy, r, colour):
    if shape == "circle":
        a.circle(cx, cy, r, colour)
    elif shape == "square":
        a.rrect((cx - r, cy - r, cx + r, cy + r), r * 0.25, colour)
    elif shape == "triangle":
        a.poly([(cx, cy - r * 1.1), (cx + r, cy + r * 0.75), (cx - r, cy + r * 0.75)], colour)
    elif shape == "star":
        a.star(cx, cy, r * 1.15, colour)
    elif shape == "plus":
        a.rrect((cx - r, cy - r * 0.35, cx + r, cy + r * 0.35), 3, colour)
        a.rrect((cx - r * 0.35, cy - r, cx + r * 0.35, cy + r), 3, colour)


@asset(G, "game7/square.png")
def square7():
    a = frame((246, 240, 252), (226, 216, 244))
    items = (("circle", 90, 90, P.RED), ("triangle", 170, 80, P.BLUE), ("star", 250, 100, P.YELLOW),
             ("square", 80, 180, P.GREEN), ("plus", 260, 190, P.RED), ("triangle", 110, 262, P.YELLOW),
             ("circle", 250, 268, P.BLUE), ("star", 175, 180, P.GREEN))
    for shape, x, y, col in items:
        symbol(a, shape, x, y, 22, col)
    # the found target, ringed
    a.ring(175, 180, 44, 38, rgba(P.ORANGE, 240))
    return a


@asset(G, "game8/square.png")
def square8():
    a = frame((236, 246, 252), (206, 230, 244))
    a.rrect((70, 62, 270, 250), 26, P.WHITE, shadow=(0, 3, 3, P.SHADOW))
    a.text(170, 130, "A", 74, P.RED)
    a.text(170, 205, "7", 70, P.BLUE)
    for cx, col, tick in ((112, P.RED, False), (228, P.GREEN, True)):
        a.circle(cx, 292, 22, col, shadow=(0, 2, 1.5, P.SOFT_SHADOW))
        if tick:
            check_mark(a, cx, 292, 24, 5, P.WHITE)
        else:
            a.stroke([(cx - 9, 283), (cx + 9, 301)], 5, P.WHITE)
            a.stroke([(cx + 9, 283), (cx - 9, 301)], 5, P.WHITE)
    return a


@asset(G, "game9/square.png")
def square9():
    a = frame((238, 246, 236), (214, 234, 208))
    s = 46
    grid = ["..bb..",
            ".rbby.",
            "rrgyyy",
            "rggbby"]
    cols = {"r": P.RED, "g": P.GREEN, "b": P.BLUE, "y": P.YELLOW}
    for r, line in enumerate(grid):
        for c, ch in enumerate(line):
            if ch == ".":
                continue
            x, y = 32 + c * (s + 1), 100 + r * (s + 1)
            a.rrect((x, y, x + s, y + s), 9, ("vgrad", lighter(cols[ch], 0.2), darker(cols[ch], 0.1)),
                    shadow=(0, 2, 1, P.SOFT_SHADOW))
    # a group popping
    for ang in range(0, 360, 45):
        t = math.radians(ang)
        a.stroke([(170 + 30 * math.cos(t), 60 + 24 * math.sin(t)),
                  (170 + 44 * math.cos(t), 60 + 36 * math.sin(t))], 4, rgba(P.ORANGE, 220))
    return a


@asset(G, "game10/square.png")
def square10():
    a = frame((236, 242, 252), (210, 222, 246))
    blk = game10.number_block()
    tints = {"y": (255, 236, 120), "b": (150, 190, 255)}
    cells = ((0, 0, "3", "y"), (0, 1, "5", "b"), (1, 0, "7", "y"), (2, 0, "2", "b"), (2, 1, "8", "y"),
             (2, 2, "4", "y"))
    s = 0.78
    for c, r, n, t in cells:
        x, y = 56 + c * 82, 252 - r * 82
        tile = tinted(blk, tints[t])
        a.paste_centred(tile, x + 39, y, scale=s)
        a.text(x + 39, y, n, 40, (30, 30, 30))
    a.rrect((56, 40, 284, 104), 18, (63, 63, 63))
    a.rrect((64, 48, 166, 96), 12, (191, 191, 191))
    a.rrect((174, 48, 276, 96), 12, (191, 191, 191))
    a.text(115, 72, "10", 34, (0, 0, 0))
    a.text(225, 72, "5", 34, (0, 0, 0))
    return a


def tinted(art, rgb):
    """A copy of an Art whose colours are multiplied by rgb, as the engine tints sprites."""
    from PIL import Image
    img = art.img
    r, g, b, al = img.split()
    r = r.point(lambda v: v * rgb[0] // 255)
    g = g.point(lambda v: v * rgb[1] // 255)
    b = b.point(lambda v: v * rgb[2] // 255)
    out = Art(art.w, art.h)
    out.img = Image.merge("RGBA", (r, g, b, al))
    return out
