"""Game 2, rolling balls (game2/): 90 balls, their cover and marks, banner and task icons.

Balls are 84 x 84 (the physics radius is half the image width). The first letter of a ball's
name picks one of ten colours, the second one of nine patterns; every pattern is off-centre,
so a ball's spin shows.
"""
import math

import palette as P
from art import Art, darker, lighter, rgba
from common import (badge_current, badge_pending, badge_right, badge_wrong, check_mark,
                    cross_mark)
from frame import mission_bg
from registry import asset

G = "game2"
BALL = 84

BALL_COLOURS = ((236, 92, 86), (255, 154, 60), (250, 204, 60), (120, 200, 90), (40, 170, 140),
                (70, 180, 230), (74, 118, 226), (150, 104, 208), (236, 110, 170), (150, 110, 80))


def ball_base(a, c, r, colour):
    a.circle(c, c, r, ("vgrad", lighter(colour, 0.2), darker(colour, 0.18)),
             shadow=(0, 1.5, 1.5, P.SOFT_SHADOW))


def pattern(a, c, r, kind):
    w = (255, 255, 255, 225)
    if kind == 0:      # one band
        a.rrect((c - r * 0.95, c - r * 0.18, c + r * 0.95, c + r * 0.18), 2, w)
    elif kind == 1:    # two bands
        for dy in (-0.38, 0.3):
            a.rrect((c - r * 0.9, c + dy * r - r * 0.1, c + r * 0.9, c + dy * r + r * 0.1), 2, w)
    elif kind == 2:    # dots
        for dx, dy in ((-0.4, -0.35), (0.35, -0.4), (0.0, 0.1), (-0.35, 0.5), (0.45, 0.4)):
            a.circle(c + dx * r, c + dy * r, r * 0.14, w)
    elif kind == 3:    # star
        a.star(c, c + r * 0.05, r * 0.55, w)
    elif kind == 4:    # ring off-centre
        a.ring(c + r * 0.2, c - r * 0.15, r * 0.45, r * 0.26, w)
    elif kind == 5:    # half
        a.pie((c - r + 2, c - r + 2, c + r - 2, c + r - 2), 0, 180, (255, 255, 255, 170))
    elif kind == 6:    # cross
        a.rrect((c - r * 0.13, c - r * 0.6, c + r * 0.13, c + r * 0.6), 2, w)
        a.rrect((c - r * 0.6, c - r * 0.13, c + r * 0.6, c + r * 0.13), 2, w)
    elif kind == 7:    # triangle
        a.poly([(c, c - r * 0.6), (c + r * 0.55, c + r * 0.4), (c - r * 0.55, c + r * 0.4)], w)
    elif kind == 8:    # spiral of three arcs
        for i in range(3):
            t = math.radians(i * 120)
            a.circle(c + r * 0.45 * math.cos(t), c + r * 0.45 * math.sin(t), r * 0.2, w)


def ball(colour_i, pattern_i):
    a = Art(BALL, BALL)
    c, r = BALL / 2, BALL / 2 - 3
    ball_base(a, c, r, BALL_COLOURS[colour_i])
    pattern(a, c, r, pattern_i)
    a.ellipse((c - r * 0.6, c - r * 0.78, c - r * 0.05, c - r * 0.42), (255, 255, 255, 90))
    return a


for _ci in range(10):
    for _pi in range(9):
        asset(G, "game2/unit_%s%s.png" % (chr(97 + _ci), chr(97 + _pi)))(
            lambda ci=_ci, pi=_pi: ball(ci, pi))


@asset(G, "game2/unit_mask.png")
def mask():
    # Every ball looks the same under it while the player answers.
    a = Art(BALL, BALL)
    c, r = BALL / 2, BALL / 2 - 2
    a.circle(c, c, r, ("vgrad", (214, 222, 234), (160, 172, 192)))
    a.ring(c, c, r, r - 3, (255, 255, 255, 200))
    a.text(c, c + 1, "?", 40, (110, 122, 148))
    return a


@asset(G, "game2/unit_right.png")
def right():
    a = Art(BALL, BALL)
    c = BALL / 2
    a.ring(c, c, c - 1, c - 7, rgba(P.GREEN, 240))
    a.circle(c, c, 20, P.WHITE)
    check_mark(a, c, c, 26, 6, P.GREEN_DARK)
    return a


@asset(G, "game2/unit_wrong.png")
def wrong():
    a = Art(BALL, BALL)
    c = BALL / 2
    a.ring(c, c, c - 1, c - 7, rgba(P.RED, 240))
    a.circle(c, c, 20, P.WHITE)
    cross_mark(a, c, c, 26, 6, P.RED_DARK)
    return a


asset(G, "game2/missionBg.png")(mission_bg)
asset(G, "game2/noanswer.png")(lambda: badge_pending(22))
asset(G, "game2/answering.png")(lambda: badge_current(22))
asset(G, "game2/answererror.png")(lambda: badge_wrong(22))
asset(G, "game2/scuess.png")(lambda: badge_right(22))
