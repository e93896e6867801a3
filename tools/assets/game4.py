"""Game 4, stacked disks (game4/): the two panels, disk pictures and answer marks.

Side view: a disk of size s is "<colour>_1_L.png" scaled s/10 across, stacked 30 points apart
from 0.4 of the 680 x 400 panel (eight disks stay inside it). Top view: "<colour>_<style>_R.png",
a 200 x 200 disc scaled s/10, larger ones drawn first; style 2 is hatched all over so it shows
in whatever band of the disc stays visible. The option touch area is blue_1_R's size.
"""
from PIL import ImageChops

import palette as P
from art import Art, darker, lighter
from common import badge_right, badge_wrong
from registry import asset

G = "game4"
DISK_COLOURS = (("aqua", (60, 200, 210)), ("blue", (60, 110, 220)), ("brown", (150, 96, 56)),
                ("green", (70, 180, 80)), ("purple", (150, 96, 206)), ("red", (230, 70, 70)),
                ("yellow", (250, 200, 40)))
TOP = 200
SIDE_W, SIDE_H = 440, 28


def panel(w, h, caption):
    a = Art(w, h)
    a.rrect((6, 4, w - 6, h - 8), 32, (255, 255, 255, 235), shadow=(0, 4, 4, P.SHADOW))
    a.rrect((22, 18, 22 + 30 + 26 * len(caption), 54), 18, (232, 240, 246))
    a.text(22 + (30 + 26 * len(caption)) / 2, 36, caption, 22, (110, 122, 140))
    return a


@asset(G, "game4/side_view_bg.png")
def side_view_bg():
    a = panel(680, 400, "侧视图")
    a.rrect((80, 400 - 0.4 * 400 + 14, 600, 400 - 0.4 * 400 + 22), 4, (200, 208, 220))
    return a


@asset(G, "game4/top_view_bg.png")
def top_view_bg():
    return panel(680, 520, "顶视图")


def side_disk(colour):
    a = Art(SIDE_W, SIDE_H)
    a.rrect((1, 1, SIDE_W - 1, SIDE_H - 1), 10, darker(colour, 0.25))
    a.rrect((1, 1, SIDE_W - 1, SIDE_H - 5), 10, ("vgrad", lighter(colour, 0.3), colour))
    a.rrect((10, 4, SIDE_W - 10, 9), 2.5, (255, 255, 255, 90))
    return a


def top_disk(colour, style):
    a = Art(TOP, TOP)
    c = TOP / 2
    a.circle(c, c, c - 1, darker(colour, 0.3))
    a.circle(c, c, c - 4, ("vgrad", lighter(colour, 0.25), darker(colour, 0.08)))
    if style == 2:
        # diagonal hatching over the whole disc, clipped to it
        hatch = Art(TOP, TOP)
        for k in range(-TOP, TOP, 18):
            hatch.stroke([(k, TOP + 4), (k + TOP + 8, -4)], 6, (255, 255, 255, 150))
        disc = Art(TOP, TOP)
        disc.circle(c, c, c - 4, (255, 255, 255))
        hatch.img.putalpha(ImageChops.multiply(hatch.img.getchannel("A"), disc.img.getchannel("A")))
        a.paste(hatch, 0, 0)
    a.ring(c, c, c - 4, c - 7, (255, 255, 255, 70))
    return a


for _name, _rgb in DISK_COLOURS:
    for _style in (1, 2):
        asset(G, "game4/%s_%d_L.png" % (_name, _style))(lambda c=_rgb: side_disk(c))
        asset(G, "game4/%s_%d_R.png" % (_name, _style))(lambda c=_rgb, s=_style: top_disk(c, s))


asset(G, "game4/answer_right.png")(lambda: badge_right(100))
asset(G, "game4/answer_wrong.png")(lambda: badge_wrong(100))
