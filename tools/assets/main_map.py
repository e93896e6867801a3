"""The level-select map and the ready panel (main/)."""
import random

import palette as P
from art import Art, darker, lighter, rgba
from common import (back_arrow, bokeh_background, empty_star, fade_ends, gold_star, padlock,
                    pill_button, round_icon_button, trophy)
from registry import asset

G = "main"

# Gate buttons: 100 x 124. The number label sits 53 points below the top, so the tile's
# centre is there; the strip below the tile shows the stars earned (or a lock).
GATE_W, GATE_H = 100, 124
TILE = (5, 7, 95, 99)


@asset(G, "main/selectBg.png")
def select_bg():
    a = Art(750, 1334)
    a.rrect((0, 0, 750, 1334), 0, ("vgrad", P.MAP_TOP, P.MAP_BOTTOM))
    rnd = random.Random(11)
    # clouds
    for cx, cy, s in ((120, 1290, 1.0), (610, 1160, 0.8), (90, 820, 0.7), (680, 560, 0.9),
                      (140, 330, 0.6), (520, 1310, 0.6)):
        for dx, dy, r in ((0, 0, 38), (40, 8, 30), (-38, 10, 28), (16, -18, 30)):
            a.circle(cx + dx * s, cy + dy * s, r * s, (255, 255, 255, 120))
    # soft sparkles
    for _ in range(26):
        x, y = rnd.uniform(20, 730), rnd.uniform(160, 1300)
        a.circle(x, y, rnd.uniform(2, 4), (255, 255, 255, rnd.randint(80, 150)))
    # hills along the bottom
    a.ellipse((-260, 1180, 520, 1600), rgba((140, 206, 150)))
    a.ellipse((300, 1210, 1040, 1620), rgba((118, 190, 132)))
    a.ellipse((-120, 1250, 880, 1700), rgba((98, 176, 118)))
    return a


@asset(G, "main/titleBg.png")
def title_bg():
    w, h = 480, 92
    a = Art(w, h)
    tail = darker(P.PANEL, 0.25)
    for side in (0, 1):
        x0 = 0 if side == 0 else w - 70
        pts = [(x0, 26), (x0 + 70, 26), (x0 + 70, 86), (x0, 86)]
        notch = (x0 + 20, 56) if side == 0 else (x0 + 50, 56)
        if side == 0:
            pts = [(0, 26), (70, 26), (70, 86), (0, 86), notch]
        else:
            pts = [(w - 70, 26), (w, 26), notch, (w, 86), (w - 70, 86)]
        a.poly(pts, tail, shadow=(0, 2, 2, P.SOFT_SHADOW))
    a.rrect((40, 6, w - 40, 76), 16, ("vgrad", lighter(P.BAR_TOP, 0.15), P.PANEL),
            shadow=(0, 3, 3, P.SHADOW))
    a.rrect_frame((40, 6, w - 40, 76), 16, 3, rgba(P.PANEL_EDGE, 220))
    for x in (62, w - 62):
        a.circle(x, 41, 5, rgba(P.YELLOW, 230))
    return a


def gate_tile(top, bottom, border, ring=None):
    a = Art(GATE_W, GATE_H)
    a.rrect(TILE, 24, border, shadow=(0, 3, 2.5, P.SHADOW))
    inner = (TILE[0] + 4, TILE[1] + 4, TILE[2] - 4, TILE[3] - 4)
    a.rrect(inner, 20, ("vgrad", top, bottom))
    gloss = (inner[0] + 6, inner[1] + 3, inner[2] - 6, inner[1] + 34)
    a.rrect(gloss, 15, ("vgrad", (255, 255, 255, 110), (255, 255, 255, 0)))
    if ring:
        a.rrect_frame(inner, 20, 3, ring)
    return a


def star_row(a, earned):
    for i, x in enumerate((27, 50, 73)):
        if i < earned:
            gold_star(a, x, 112, 10.5)
        else:
            empty_star(a, x, 112, 10.5)


@asset(G, "main/current.png")
def gate_current():
    a = gate_tile(lighter(P.ORANGE, 0.25), P.ORANGE_DARK, P.WHITE)
    star_row(a, 0)
    return a


@asset(G, "main/close.png")
def gate_close():
    a = gate_tile((232, 235, 244), (200, 205, 222), (168, 174, 198))
    padlock(a, 50, 111, 9.5, (120, 126, 160))
    return a


@asset(G, "main/pass.png")
def gate_pass():
    a = gate_tile((255, 244, 200), (255, 218, 128), (236, 170, 70))
    star_row(a, 1)
    return a


@asset(G, "main/fullscore.png")
def gate_fullscore():
    a = gate_tile((255, 230, 130), (248, 184, 52), (214, 130, 20), ring=(255, 250, 220, 200))
    for x, y, r in ((22, 24, 5), (78, 30, 4), (74, 80, 3.5)):
        a.star(x, y, r, (255, 255, 255, 230), r_in=r * 0.35, points=4, rot=0)
    star_row(a, 3)
    return a


@asset(G, "main/backApp.png")
def back_app():
    return round_icon_button(56, P.WHITE, lambda a, cx, cy, r: back_arrow(a, cx, cy, r))


@asset(G, "main/blackSelectMap.png")
def black_select_map():
    return round_icon_button(64, P.WHITE, lambda a, cx, cy, r: back_arrow(a, cx, cy, r))


@asset(G, "main/bg.png")
def bg():
    return bokeh_background(750, 1334, P.BG_TOP, P.BG_BOTTOM, seed=7)


@asset(G, "main/line.png")
def line():
    a = Art(600, 6)
    a.rrect((0, 1, 600, 5), 2, (255, 255, 255, 170))
    img = a.image()
    return fade_ends(img, 0.3)


@asset(G, "main/line2.png")
def line2():
    w, h = 620, 16
    a = Art(w, h)
    a.rrect((0, 6.5, w, 9.5), 1.5, (255, 255, 255, 190))
    img = fade_ends(a.image(), 0.35)
    b = Art(w, h)
    cx, cy = w / 2, h / 2
    b.poly([(cx, cy - 7), (cx + 7, cy), (cx, cy + 7), (cx - 7, cy)], P.YELLOW)
    for dx in (-22, 22):
        b.circle(cx + dx, cy, 3, rgba(P.YELLOW, 220))
    top = b.image()
    img.alpha_composite(top)
    return img


@asset(G, "main/readyScuess.png")
def ready_success():
    a = Art(120, 120)
    a.circle(60, 60, 56, (255, 255, 255, 40))
    a.circle(60, 60, 46, (255, 255, 255, 50))
    trophy(a, 60, 62, 38)
    return a


@asset(G, "main/start.png")
def start():
    return pill_button(320, 100, lighter(P.ORANGE, 0.2), P.ORANGE_DARK, darker(P.ORANGE_DARK, 0.2))
