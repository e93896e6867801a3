"""Game 10, number blocks (game10/).

Blocks are 100 x 100 on the 105-point grid of the board (a group block spans two cells:
205 x 100). Every frame the game tints blocks yellow (normal) or blue (selected) by
multiplying their colours, so the faces are drawn in light neutral tones that take the tint,
and the stop block and its arrow are dark enough to stay obstacles under any tint.
"""
import palette as P
from art import Art
from registry import asset

G = "game10"
CELL = 100


def light_block(w, h):
    a = Art(w, h)
    a.rrect((2, 2, w - 2, h - 2), 18, (150, 150, 150), shadow=(0, 2, 1.5, P.SOFT_SHADOW))
    a.rrect((2, 2, w - 2, h - 7), 18, ("vgrad", (255, 255, 255), (222, 222, 222)))
    a.rrect((10, 6, w - 10, 34), 12, ("vgrad", (255, 255, 255, 160), (255, 255, 255, 0)))
    a.rrect_frame((2, 2, w - 2, h - 2), 18, 2, (170, 170, 170, 140))
    return a


@asset(G, "game10/shuzi.png")
def number_block():
    return light_block(CELL, CELL)


@asset(G, "game10/shuzizu.png")
def group_block():
    # one wide face: the label (an expression) runs across the middle
    return light_block(205, CELL)


@asset(G, "game10/zusai_0.png")
def stop_block():
    a = Art(CELL, CELL)
    a.rrect((2, 2, 98, 98), 16, (40, 44, 52), shadow=(0, 2, 1.5, P.SOFT_SHADOW))
    a.rrect((2, 2, 98, 93), 16, ("vgrad", (104, 110, 122), (72, 78, 90)))
    # bricks
    for row, y in enumerate((10, 38, 66)):
        off = 0 if row % 2 == 0 else -22
        for x in range(10 + off, 98, 44):
            x0, x1 = max(8, x), min(92, x + 38)
            if x1 - x0 > 8:
                a.rrect((x0, y, x1, y + 22), 5, ("vgrad", (132, 138, 150), (108, 114, 126)))
    return a


@asset(G, "game10/zusai_1.png")
def arrow():
    # Laid over a stop block: this blocker sinks to the floor and disappears there.
    a = Art(64, 64)
    pts = [(22, 6), (42, 6), (42, 30), (56, 30), (32, 58), (8, 30), (22, 30)]
    a.stroke(pts, 7, (255, 255, 255, 230), closed=True)
    a.poly(pts, (255, 255, 255, 230))
    a.poly([(25, 9), (39, 9), (39, 33), (49, 33), (32, 53), (15, 33), (25, 33)], (24, 26, 32))
    return a
