"""Game 3, colour words (game3/): cards, answer buttons, marks, the time bar and colour pictures.

Card 520 x 500: the stack (tops at 670, 630 and 590 with scales 1, 0.9, 0.8) then shows a
strip of each lower card, and the word (0.5 or 0.67 h), the picture (0.3 h) and the two
captions (0.9 h, 0.1 h) each get their own band.
"""
import json
import math
import os

import palette as P
from art import Art, darker, lighter, rgba
from common import badge_right, check_mark, cross_mark
from registry import asset

G = "game3"
CARD_W, CARD_H = 520, 500
PANEL_W, PANEL_H = 750, 250
BUTTON_W, BUTTON_H = 260, 120

# Colour pictures: "game3/" + the fifth field of each entry of the colour file. The file's
# own channels paint them, so a picture always matches the font colour of its word; without
# the file the built-in table (same names) is used.
COLOUR_FILE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "Resources", "base", "game3_1.json")
DEFAULT_COLOURS = (("color_black.png", (51, 51, 51)), ("color_red.png", (226, 54, 54)),
                   ("color_yellow.png", (240, 190, 0)), ("color_green.png", (46, 160, 67)),
                   ("color_blue.png", (40, 100, 220)), ("color_purple.png", (142, 68, 173)),
                   ("color_brown.png", (140, 86, 40)))


def colour_table(path=COLOUR_FILE):
    """(picture file name, (r, g, b)) for every well-formed entry of the colour file."""
    try:
        with open(path, encoding="utf-8") as f:
            unit = json.load(f)["unit"]
    except (OSError, ValueError, KeyError, TypeError):
        return DEFAULT_COLOURS
    table = []
    for key in ("color_black", "color_red", "color_yellow", "color_green", "color_blue",
                "color_purple", "color_brown"):
        fields = str(unit.get(key, "")).split(",")
        name = fields[4].strip() if len(fields) >= 5 else ""
        # only plain file names: the picture is written under game3/
        if not name.endswith(".png") or "/" in name or "\\" in name or name.startswith("."):
            continue
        try:
            rgb = tuple(max(0, min(255, int(v))) for v in fields[:3])
        except ValueError:
            continue
        table.append((name, rgb))
    return tuple(table) or DEFAULT_COLOURS


COLOURS = colour_table()


def card(folder_kind):
    a = Art(CARD_W, CARD_H)
    box = (8, 6, CARD_W - 8, CARD_H - 12)
    a.rrect(box, 34, P.WHITE, shadow=(0, 5, 5, P.SHADOW))
    # caption bands at the top and bottom
    a.rrect((30, 22, CARD_W - 30, 78), 22, (242, 245, 248))
    a.rrect((30, CARD_H - 84, CARD_W - 30, CARD_H - 28), 22, (242, 245, 248))
    if folder_kind == "split":
        # between the upper word (0.67 h) and the lower picture or word (0.3 h)
        y = CARD_H * (1 - 0.5)
        for x in range(60, CARD_W - 60, 22):
            a.rrect((x, y - 1.5, x + 12, y + 1.5), 1.5, (214, 220, 228))
    return a


@asset(G, "game3/tip_bg0.png")
def tip_bg0():
    return card("single")


@asset(G, "game3/tip_bg.png")
def tip_bg():
    return card("split")


@asset(G, "game3/bottom.png")
def bottom():
    a = Art(PANEL_W, PANEL_H)
    a.rrect((0, 12, PANEL_W, PANEL_H + 40), 40, (236, 244, 244), shadow=(0, -3, 5, P.SHADOW))
    a.rrect((0, 12, PANEL_W, 18), 0, (255, 255, 255, 120))
    return a


def answer_button(caption, face, icon, enabled=True):
    top, bottom, lip = face if enabled else ((214, 218, 226), (178, 184, 196), (150, 156, 170))
    a = Art(BUTTON_W, BUTTON_H)
    r = 34
    a.rrect((4, 10, BUTTON_W - 4, BUTTON_H - 2), r, lip, shadow=(0, 2, 2.5, P.SOFT_SHADOW))
    a.rrect((4, 3, BUTTON_W - 4, BUTTON_H - 10), r, ("vgrad", top, bottom))
    a.rrect((16, 7, BUTTON_W - 16, 44), 16, ("vgrad", (255, 255, 255, 90), (255, 255, 255, 5)))
    text = P.WHITE if enabled else (244, 246, 250)
    cy = (BUTTON_H - 7) / 2
    a.circle(82, cy, 26, (255, 255, 255, 60 if enabled else 50))
    icon(a, 82, cy, 30, 7, text)
    a.text(160, cy + 1, caption, 54, text, shadow=(0, 2, 1.5, (0, 0, 0, 50)) if enabled else None)
    return a


NO_FACE = (lighter(P.RED, 0.2), P.RED_DARK, darker(P.RED_DARK, 0.25))
YES_FACE = (lighter(P.GREEN, 0.2), P.GREEN_DARK, darker(P.GREEN_DARK, 0.25))


@asset(G, "game3/fou.png")
def no_button():
    return answer_button("否", NO_FACE, cross_mark)


@asset(G, "game3/fou_1.png")
def no_button_disabled():
    return answer_button("否", NO_FACE, cross_mark, enabled=False)


@asset(G, "game3/shi.png")
def yes_button():
    return answer_button("是", YES_FACE, check_mark)


@asset(G, "game3/shi_1.png")
def yes_button_disabled():
    return answer_button("是", YES_FACE, check_mark, enabled=False)


@asset(G, "game3/scuess.png")
def tick():
    return badge_right(90)


@asset(G, "game3/error.png")
def error():
    a = Art(130, 130)
    a.circle(65, 65, 62, P.WHITE, shadow=(0, 2, 2, P.SHADOW))
    a.circle(65, 65, 55, ("vgrad", lighter(P.RED, 0.15), P.RED_DARK))
    cross_mark(a, 65, 65, 58, 14, P.WHITE)
    return a


@asset(G, "game3/errorprogress.png")
def error_progress():
    # Drains as a radial timer around the error mark: a translucent red clock face.
    a = Art(220, 220)
    a.circle(110, 110, 108, rgba(P.RED, 110))
    a.circle(110, 110, 96, rgba(P.RED, 90))
    for i in range(12):
        ang = math.radians(i * 30)
        x, y = 110 + 88 * math.cos(ang), 110 + 88 * math.sin(ang)
        a.circle(x, y, 4, (255, 255, 255, 160))
    return a


@asset(G, "game3/timeProgress.png")
def time_progress():
    a = Art(750, 10)
    # the timer keeps its right end longest, so the end that stays is the urgent colour
    a.rrect((0, 1, 750, 9), 4, ("hgrad", P.YELLOW, P.RED))
    a.rrect((0, 2, 750, 4.5), 1, (255, 255, 255, 90))
    return a


def splash(colour, w=220, h=150, seed=0):
    """A paint splash of one colour: the picture that shows it."""
    a = Art(w, h)
    cx, cy, R = w / 2, h / 2 + 2, 56
    pts = []
    for i in range(96):
        t = 2 * math.pi * i / 96
        r = R * (1 + 0.09 * math.sin(5 * t + seed) + 0.05 * math.sin(3 * t + 1 + seed)
                 + 0.03 * math.sin(9 * t + 2))
        pts.append((cx + r * 1.35 * math.cos(t), cy + r * math.sin(t)))
    a.poly(pts, colour, shadow=(0, 3, 3, (0, 0, 0, 50)))
    for dx, dy, r in ((-92, -38, 8), (90, 30, 10), (78, -48, 6), (-84, 44, 5)):
        a.circle(cx + dx, cy + dy, r, colour)
    # a soft highlight so dark colours still read as paint
    a.ellipse((cx - 50, cy - 40, cx + 10, cy - 18), (255, 255, 255, 60))
    return a


for _i, (_name, _rgb) in enumerate(COLOURS):
    asset(G, "game3/" + _name)(lambda c=_rgb, s=_i: splash(c, seed=s))
