"""The play frame shared by every game (main/): top bar, bars, countdown, pause, result pieces."""
import palette as P
from art import Art, darker, lighter, rgba
from common import badge_right, badge_wrong, cross_mark, pill_button, round_icon_button
from registry import asset

G = "main"

TOP_W, TOP_H = 750, 160
# The top-bar bar: the fill's end cap is cut from x 300..316, so the bar is 316 wide.
BAR_W, BAR_H = 316, 20
# The result-card bar: its tip is cut from x 454..464.
END_W, END_H = 464, 22


@asset(G, "main/pause.png")
def pause():
    def icon(a, cx, cy, r):
        for dx in (-0.3, 0.3):
            a.rrect((cx + dx * r - r * 0.13, cy - r * 0.42, cx + dx * r + r * 0.13, cy + r * 0.42),
                    r * 0.08, P.PANEL)
    return round_icon_button(64, P.WHITE, icon)


@asset(G, "main/next.png")
def pause_button():
    # Pause-panel buttons carry black labels: a light face.
    return pill_button(360, 88, (255, 255, 255), (234, 240, 236), (176, 196, 192))


@asset(G, "main/top_bg.png")
def top_bg():
    a = Art(TOP_W, TOP_H)
    body = (0, -30, TOP_W, TOP_H - 8)
    a.rrect(body, 30, ("vgrad", P.BAR_TOP, P.BAR_BOTTOM), shadow=(0, 3, 3, P.SHADOW))
    a.rrect((0, TOP_H - 14, TOP_W, TOP_H - 8), 0, rgba(darker(P.BAR_BOTTOM, 0.15), 120))
    for x, y, r in ((110, 20, 60), (420, 150, 80), (690, 30, 50)):
        a.circle(x, y, r, (255, 255, 255, 14))
    return a


def bar_track(w, h, colour, inner=None):
    a = Art(w, h)
    a.rrect((0, 0, w, h), h / 2, colour)
    if inner:
        a.rrect((1, 1, w - 1, h - 1), h / 2 - 1, inner)
    return a


def bar_fill(w, h, top, bottom):
    a = Art(w, h)
    box = (2, 2, w - 2, h - 2)
    a.rrect(box, (h - 4) / 2, ("vgrad", top, bottom))
    a.rrect((8, 4, w - 8, h / 2), (h / 2 - 4) / 2, (255, 255, 255, 80))
    return a


@asset(G, "main/progress_bg.png")
def progress_bg():
    return bar_track(BAR_W, BAR_H, rgba(darker(P.BAR_BOTTOM, 0.35), 200), (226, 244, 240))


@asset(G, "main/progress.png")
def progress():
    return bar_fill(BAR_W, BAR_H, lighter(P.YELLOW, 0.3), P.GOLD)


@asset(G, "main/finishProgressBg.png")
def finish_progress_bg():
    return bar_track(END_W, END_H, rgba(darker(P.PANEL_DARK, 0.4), 220), (214, 236, 232))


@asset(G, "main/finishProgress.png")
def finish_progress():
    return bar_fill(END_W, END_H, lighter(P.GREEN, 0.3), P.GREEN_DARK)


@asset(G, "main/finishCanError.png")
def finish_can_error():
    # The far end of the result bar: a goal flag, greyed until reached.
    a = Art(36, 36)
    a.circle(18, 18, 16, P.WHITE, shadow=(0, 1, 1, P.SOFT_SHADOW))
    a.circle(18, 18, 13.5, ("vgrad", (190, 198, 210), (150, 160, 176)))
    a.rrect((12, 8, 14.5, 28), 1, P.WHITE)
    a.poly([(14.5, 8.5), (26, 12.5), (14.5, 17)], P.WHITE)
    return a


@asset(G, "main/finishCanWin.png")
def finish_can_win():
    # Where the player's bar ends: a gold star.
    a = Art(36, 36)
    a.circle(18, 18, 16, P.WHITE, shadow=(0, 1, 1, P.SOFT_SHADOW))
    a.circle(18, 18, 13.5, ("vgrad", lighter(P.ORANGE, 0.2), P.ORANGE_DARK))
    a.star(18, 18.5, 9, P.WHITE)
    return a


@asset(G, "main/finishEndPoint.png")
def finish_end_point():
    # The pass mark under the result bar: a small pointer whose tip touches the bar.
    a = Art(24, 22)
    a.poly([(12, 1), (22, 13), (2, 13)], P.YELLOW)
    a.rrect((3, 12, 21, 21), 3, P.YELLOW)
    a.rrect((6, 14.5, 18, 17.5), 1.5, rgba(P.GOLD_DARK))
    return a


@asset(G, "main/reverse.png")
def reverse():
    w, h = 220, 260
    a = Art(w, h)
    a.rrect((8, 6, w - 8, h - 10), 34, P.WHITE, shadow=(0, 5, 5, P.SHADOW))
    a.rrect((16, 14, w - 16, h - 18), 28, ("vgrad", lighter(P.ORANGE, 0.2), P.ORANGE_DARK))
    a.rrect((28, 24, w - 28, 110), 22, ("vgrad", (255, 255, 255, 70), (255, 255, 255, 0)))
    # a fold line across the middle, like a flip card
    a.rrect((16, h / 2 - 5, w - 16, h / 2 - 3), 0, (0, 0, 0, 30))
    for x in (16, w - 16):
        a.circle(x, h / 2 - 4, 5, darker(P.ORANGE_DARK, 0.2))
    return a


@asset(G, "main/nextgate.png")
def next_gate():
    return pill_button(300, 88, lighter(P.ORANGE, 0.2), P.ORANGE_DARK, darker(P.ORANGE_DARK, 0.2),
                       caption="下一关", caption_size=36)


@asset(G, "main/restart.png")
def restart():
    return pill_button(300, 88, lighter(P.GREEN, 0.2), P.GREEN_DARK, darker(P.GREEN_DARK, 0.25),
                       caption="再玩一次", caption_size=36)


@asset(G, "main/backSelect.png")
def back_select():
    return pill_button(300, 88, (255, 255, 255), (232, 238, 236), (170, 190, 186),
                       caption="返回地图", caption_size=34, text=P.PANEL_DARK)


def iq_badge(n):
    s = 110
    a = Art(s, s)
    c = s / 2
    # ribbon tails
    for side in (-1, 1):
        x = c + side * 16
        a.poly([(x - 12, 62), (x + 12, 62), (x + 12 + side * 4, 106), (x + side * 4, 96),
                (x - 12 + side * 4, 106)], P.RED if side < 0 else P.RED_DARK)
    # scalloped rosette
    a.star(c, 46, 44, P.GOLD_DARK, r_in=38, points=16, shadow=(0, 2, 2, P.SHADOW))
    a.circle(c, 46, 36, ("vgrad", lighter(P.YELLOW, 0.35), P.GOLD))
    a.ring(c, 46, 31, 28.5, (255, 255, 255, 170))
    a.text(c, 34, "IQ", 20, P.RED_DARK)
    a.text(c, 58, "+%d" % n, 26, P.RED_DARK)
    return a


for _n in (1, 2, 3):
    asset(G, "main/iq%d.png" % _n)(lambda n=_n: iq_badge(n))


@asset(G, "main/scuess.png")
def result_right():
    return badge_right(60)


@asset(G, "main/answererror.png")
def result_wrong():
    return badge_wrong(60)


@asset(G, "main/error.png")
def pick_error():
    # Laid over a wrongly picked block: a bold red cross with a white outline.
    a = Art(64, 64)
    cross_mark(a, 32, 32, 60, 15, P.WHITE)
    cross_mark(a, 32, 32, 60, 9.5, P.RED)
    return a
