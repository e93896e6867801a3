"""Play-frame images that live in game folders but every game uses."""
import palette as P
from art import Art, lighter, rgba
from common import badge_right, dark_card
from registry import asset

G = "frame"

# Result card: the gate line, verdict, marks, bar and next-gate button sit inside at
# 0.82, 0.67, 0.5, 0.35 and 0.18 of its height; the back button hangs 0.3 h below it.
CARD_W, CARD_H = 620, 640


@asset(G, "game1/missionBg.png")
def mission_bg():
    # Nine-slice with the default insets (a third of each side: 80 x 32); the corners fit
    # inside them, so it stretches cleanly to a 600 x 800 pause panel or a wide banner.
    w, h = 240, 96
    a = Art(w, h)
    box = (6, 4, w - 6, h - 8)
    a.rrect(box, 22, ("vgrad", lighter(P.PANEL, 0.06), P.PANEL), shadow=(0, 3, 2.5, P.SHADOW))
    a.rrect_frame(box, 22, 3, rgba(P.PANEL_EDGE, 210))
    return a


@asset(G, "game1/resultBg.png")
def result_bg():
    a = dark_card(CARD_W, CARD_H, 40)
    # a lighter band behind the verdict and the gate line
    a.rrect((30, 40, CARD_W - 30, 230), 30, (255, 255, 255, 22))
    for x, y, r in ((70, 80, 9), (560, 70, 6), (88, 200, 5), (540, 215, 7)):
        a.star(x, y, r, (255, 255, 255, 60))
    return a


@asset(G, "game3/progressPoint.png")
def progress_point():
    # Pass mark across the 20-high top-bar bar.
    a = Art(14, 32)
    a.rrect((1, 1, 13, 31), 6, P.WHITE, shadow=(0, 1, 1, P.SOFT_SHADOW))
    a.rrect((4, 4, 10, 28), 3, P.ORANGE)
    return a


@asset(G, "game3/progressEnd.png")
def progress_end():
    a = Art(28, 28)
    a.star(14, 15, 13.5, P.WHITE, shadow=(0, 1, 1, P.SOFT_SHADOW))
    a.star(14, 15, 10, ("vgrad", lighter(P.YELLOW, 0.3), P.GOLD), r_in=4.7)
    return a


@asset(G, "game4/passInfo.png")
def pass_info():
    # Pass mark under the result bar (centred 8 points below its bottom).
    a = Art(20, 16)
    a.poly([(10, 0.5), (19, 10), (1, 10)], P.YELLOW)
    a.rrect((2, 9, 18, 15.5), 2.5, P.YELLOW)
    return a


@asset(G, "game4/progress_right.png")
def progress_right():
    return badge_right(28)
