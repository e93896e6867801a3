#!/usr/bin/python3
"""Compose mock screens from the generated images, to review sizes and colours together.

    /usr/bin/python3 tools/assets/preview.py [--res Resources] [--out /tmp/mg_preview]

Positions are the design points the screens use (750 x 1334, origin bottom-left). This is a
reviewing aid only: the game draws its screens itself.
"""
import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import art  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
W, H = 750, 1334


class Node:
    """A placed rectangle in design points: left, bottom, width, height."""

    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def at(self, fx, fy):
        """A point at fractions of this node's size, in screen points."""
        return self.x + fx * self.w, self.y + fy * self.h

    def local(self, lx, ly):
        return self.x + lx, self.y + ly


class Screen:
    def __init__(self, res):
        self.res = res
        self.img = Image.new("RGBA", (W, H), (0, 0, 0, 255))
        self.cache = {}

    def load(self, name):
        if name not in self.cache:
            self.cache[name] = Image.open(os.path.join(self.res, name)).convert("RGBA")
        return self.cache[name]

    def sprite(self, name, x, y, anchor=(0.5, 0.5), scale=1.0, opacity=1.0, size=None,
               rect=None, scale_x=None, tint_rgb=None):
        img = self.load(name)
        if tint_rgb:
            img = tint(img, tint_rgb)
        if rect:
            rx, ry, rw, rh = rect
            img = img.crop((rx, ry, rx + rw, ry + rh))
        if size:
            img = nine_slice(img, size)
        sx = scale if scale_x is None else scale_x
        if sx != 1.0 or scale != 1.0:
            img = img.resize((max(1, int(img.width * sx)), max(1, int(img.height * scale))),
                             Image.LANCZOS)
        if opacity < 1.0:
            img = img.copy()
            img.putalpha(img.getchannel("A").point(lambda v: int(v * opacity)))
        left = x - anchor[0] * img.width
        bottom = y - anchor[1] * img.height
        self.img.alpha_composite(img, (int(round(left)), int(round(H - bottom - img.height))))
        return Node(left, bottom, img.width, img.height)

    def bar(self, name, x, y, percent, anchor=(0.5, 0.5), from_right=False):
        """A bar progress timer that grows from the left (or from the right)."""
        img = self.load(name)
        cut = int(img.width * percent / 100.0)
        left = x - anchor[0] * img.width
        bottom = y - anchor[1] * img.height
        if cut > 0:
            x0 = img.width - cut if from_right else 0
            self.img.alpha_composite(img.crop((x0, 0, x0 + cut, img.height)),
                                     (int(round(left + x0)), int(round(H - bottom - img.height))))
        return Node(left, bottom, img.width, img.height)

    def text(self, s, x, y, size, colour=(255, 255, 255), anchor="mm"):
        f = ImageFont.truetype(art.font_path(), int(size))
        ImageDraw.Draw(self.img).text((x, H - y), s, font=f, fill=colour + (255,), anchor=anchor)
        return f.getlength(s)

    def rect(self, x, y, w, h, colour):
        ImageDraw.Draw(self.img).rectangle((x, H - y - h, x + w - 1, H - y - 1), fill=colour)

    def save(self, path, half=True):
        out = self.img.resize((W // 2, H // 2), Image.LANCZOS) if half else self.img
        out.save(path)


def nine_slice(img, size):
    """Stretch with insets of a third of each side, as the engine does by default."""
    w, h = img.size
    tw, th = int(size[0]), int(size[1])
    cx, cy = w // 3, h // 3
    xs = [(0, cx, 0, cx), (cx, w - cx, cx, tw - cx), (w - cx, w, tw - cx, tw)]
    ys = [(0, cy, 0, cy), (cy, h - cy, cy, th - cy), (h - cy, h, th - cy, th)]
    out = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 > dx0 and dy1 > dy0:
                part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
                out.alpha_composite(part, (dx0, dy0))
    return out


# ---- screens ---------------------------------------------------------------

def map_screen(s):
    s.sprite("main/selectBg.png", 0, 0, anchor=(0, 0))
    s.sprite("main/titleBg.png", 375, 1200.6)
    s.text("强力记忆", 375, 1200.6, 36)
    states = [4, 4, 3, 4, 3, 3, 2] + [1] * 23
    looks = {1: ("main/close.png", (90, 90, 150)), 2: ("main/current.png", (255, 255, 255)),
             3: ("main/pass.png", (136, 61, 3)), 4: ("main/fullscore.png", (136, 61, 3))}
    for g in range(30):
        r, c = divmod(g, 5)
        img, col = looks[states[g]]
        n = s.sprite(img, 150 + c * 112.5, 1067.2 - r * 160.08, anchor=(0.5, 1))
        s.text(str(g + 1), *n.local(n.w / 2, n.h - 53), 30, col)
    s.sprite("main/backApp.png", 67.5, 1240.62, scale=1.3)


def ready_panel(s, game=1, picture="game1/square.png"):
    s.sprite("main/bg.png", 375, 667)
    s.sprite(picture, 375, 907.12)
    s.sprite("main/line.png", 375, 613.64)
    s.sprite("main/line2.png", 375, 1200.6)
    s.text("强力记忆", 375, 1240.62, 40)
    s.text("第3关", 375, 1133.9, 30)
    s.text("根据提示选择出现的方块", 375, 700.35, 30)
    s.text("通关目标", 375, 533.6, 30)
    s.sprite("main/readyScuess.png", 375, 440.22)
    s.text("至少完成5个任务方可过关", 375, 346.84, 30)
    s.sprite("main/start.png", 375, 200.1)
    s.text("开   始", 375, 200.1, 40)


def pause_panel(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    p = s.sprite("game1/missionBg.png", 375, 667, size=(600, 800))
    s.text("游戏暂停", *p.at(0.5, 0.9), 30)
    for fy, label in ((0.75, "开始游戏"), (0.6, "重新开始"), (0.45, "开启声音"), (0.3, "退出")):
        s.sprite("main/next.png", *p.at(0.5, fy))
        s.text(label, *p.at(0.5, fy), 30, (0, 0, 0))


def top_bar(s, y=1334):
    return s.sprite("main/top_bg.png", 0, y, anchor=(0, 1))


def top_progress(s, bar, done, total, target):
    bg = s.sprite("main/progress_bg.png", *bar.at(0.75, 0.3))
    pct = done * 100.0 / total
    s.bar("main/progress.png", *bar.at(0.75, 0.3), pct)
    if pct < 97:
        cap_x = 0 if pct < 4 else pct * bg.w / 100
        s.sprite("main/progress.png", *bg.local(cap_x, 0), anchor=(0, 0), rect=(300, 0, 16, 20))
    s.text(str(done), bg.x + bg.w / 2 - 0.45 * bg.w, bg.y + bg.h / 2, 20, (0, 0, 0))
    s.sprite("game3/progressPoint.png", *bg.local(target * bg.w / total, bg.h / 2))
    s.sprite("game3/progressEnd.png", *bg.local(0.97 * bg.w, bg.h / 2))
    s.text(str(target), *bg.local(target * bg.w / total, 2 * bg.h), 20)
    s.text(str(total), *bg.local(0.97 * bg.w, 2 * bg.h), 20)
    return bg


def game1_screen(s, faces, cols=7, rows=7):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s)
    icons = ["game1/scuess.png", "game1/answererror.png", "game1/answering.png"] + \
        ["game1/noanswer.png"] * 4
    for i, icon in enumerate(icons):
        s.sprite(icon, *bar.local(0.75 * bar.w + 25 * i, 0.3 * bar.h))
    s.text("剩余方块数: ", *bar.at(0.25, 0.35), 30)
    s.text("通关进度", *bar.at(0.85, 0.55), 24)
    s.text("3", *bar.at(0.38, 0.35), 30)
    s.sprite("main/pause.png", 45, 1248.62)
    normal = s.load("game1/normal.png")
    px, py = int(normal.width + 10), int(normal.height + 10)
    x0 = int(375 - px * ((cols - 1) // 2)) if cols % 2 else int(375 - 0.5 * px - px * (cols // 2 - 1))
    y0 = int(667 - py * ((rows - 1) // 2)) if rows % 2 else int(667 - 0.5 * py - py * (rows // 2 - 1))
    for i in range(cols):
        for j in range(rows):
            face = faces[(i * rows + j) % len(faces)]
            n = s.sprite(face, x0 + i * px, y0 + j * py)
            if face == "game1/normal.png" and (i + j) == 5:
                s.sprite("main/error.png", *n.at(0.5, 0.5))
    text = "点击带有这些标志的方块"
    tw = art.Art.text_width(text, 26)
    banner_h = s.load("game1/missionBg.png").height
    b = s.sprite("game1/missionBg.png", 375, 1067.2, size=(tw + 250, banner_h))
    s.sprite("game1/mission_4.png", *b.local(80, b.h / 2))
    s.text(text, *b.local(160, b.h / 2), 26, anchor="lm")


def result_card(s, form, title="强力记忆"):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s)
    s.text(title, *bar.at(0.5, 0.25), 40)
    c = s.sprite("game1/resultBg.png", 375, 701.684)
    s.text("第 三 关", *c.at(0.5, 0.82), 35)
    if form == "A":
        s.text("非常好", *c.at(0.5, 0.67), 40)
        for i in range(7):
            mark = "main/scuess.png" if i != 2 else "main/answererror.png"
            s.sprite(mark, *c.at(0.13 + 0.125 * i, 0.5))
        s.text("6/7题正确", *c.at(0.5, 0.35), 30)
        nxt = c.at(0.5, 0.18)
    else:
        ratio, passc, total = 0.7, 6, 10
        s.text("已过关", *c.at(0.5, 0.67 if form == "B1" else 0.65), 40 if form == "B1" else 30)
        bg = s.sprite("main/finishProgressBg.png", *c.at(0.5, 0.5))
        t = s.bar("main/finishProgress.png", *c.at(0.5, 0.5), ratio * 100)
        if form == "B1":
            s.sprite("main/finishCanError.png", *bg.local(0.96 * bg.w, 0.5 * bg.h))
            s.sprite("main/finishCanWin.png", *t.local(0.95 * ratio * bg.w, t.h / 2))
            s.sprite("main/finishEndPoint.png", *bg.local(passc * bg.w / total, -0.5 * bg.h))
        else:
            s.sprite("game4/passInfo.png", *t.local(passc * t.w / total, -8))
            s.sprite("game4/progress_right.png", *t.local(7 * t.w / total - 10, 0.5 * t.h))
        tip_x = ratio * bg.w
        if 5 < tip_x < bg.w - 20:
            s.sprite("main/finishProgress.png", *bg.local(tip_x, 0.5 * bg.h), anchor=(0, 0.5),
                     rect=(454, 0, 10, 22))
        s.text("7题正确", *c.at(0.5, 0.35), 30 if form == "B1" else 25)
        nxt = c.at(0.5, 0.18 if form == "B1" else 0.2)
    s.sprite("main/nextgate.png", *nxt)
    s.sprite("main/backSelect.png", *c.at(0.5, -0.3))
    s.sprite("main/iq3.png", *c.at(0.915, 0.9))


def game3_screen(s, kind=2):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s)
    top_progress(s, bar, 4, 10, 6)
    s.sprite("main/pause.png", 45, 1248.62)
    s.bar("game3/timeProgress.png", *bar.at(0.5, 0), 70, from_right=True)
    card = "game3/tip_bg0.png" if kind == 1 else "game3/tip_bg.png"
    for y, sc in ((590.3, 0.8), (630.3, 0.9), (670.3, 1.0)):
        n = s.sprite(card, 375, y, scale=sc)
    wy = 0.5 if kind == 1 else 0.67
    s.text("红色", *n.at(0.5, wy), 80, (40, 110, 220))
    s.text("意思", *n.at(0.5, 0.9), 26, (136, 136, 136))
    s.text("图片颜色" if kind == 2 else "字体颜色", *n.at(0.5, 0.1), 26, (136, 136, 136))
    if kind == 2:
        s.sprite("game3/color_red.png", *n.at(0.5, 0.3))
    elif kind == 3:
        s.text("绿色", *n.at(0.5, 0.3), 80, (150, 90, 200))
    s.sprite("game3/errorprogress.png", *n.at(0.5, 0.5))
    s.sprite("game3/error.png", *n.at(0.5, 0.5))
    text = "这个词的意思和下面颜色一致吗？"
    tw = art.Art.text_width(text, 30)
    bh = s.load("game1/missionBg.png").height
    s.sprite("game1/missionBg.png", 375, 1067.2, size=(tw + 60, bh))
    s.text(text, 375, 1067.2, 30)
    p = s.sprite("game3/bottom.png", 0, 0, anchor=(0, 0))
    s.sprite("game3/fou.png", *p.at(0.255, 0.5))
    s.sprite("game3/shi_1.png", *p.at(0.745, 0.5))
    s.sprite("game3/scuess.png", 697.5, 667)


def game10_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s, 1304)
    top_progress(s, bar, 3, 20, 10)
    s.sprite("main/pause.png", 45, 1248.62)
    ox, oy = 60, 150
    heights = [5, 9, 3, 7, 10, 4, 6]
    for col, hgt in enumerate(heights):
        for row in range(hgt):
            kind = (col * 7 + row * 3) % 11
            x, y = ox + 105 * col, oy + 105 * row
            colour = (0, 0, 255) if (col, row) in ((1, 2), (3, 0)) else (255, 255, 0)
            if kind == 0:
                s.sprite("game10/zusai_0.png", x, y, tint_rgb=colour)
            elif kind == 1:
                s.sprite("game10/zusai_0.png", x, y, tint_rgb=colour)
                s.sprite("game10/zusai_1.png", x, y, tint_rgb=colour)
            else:
                s.sprite("game10/shuzi.png", x, y, tint_rgb=colour)
                s.text(str((col + row) % 9 + 1), x, y, 40, (0, 0, 0))
    s.sprite("game10/shuzizu.png", ox + 105 * 2 + 52, oy + 105 * 4, tint_rgb=(255, 255, 0))
    s.text("12  -  5", ox + 105 * 2 + 52, oy + 105 * 4, 40, (0, 0, 0))
    s.rect(0, 0, 750, 100, (63, 63, 63, 255))
    s.rect(5, 10, 365, 70, (191, 191, 191, 255))
    s.rect(380, 10, 365, 70, (191, 191, 191, 255))
    s.text("15", 187.5, 45, 40, (0, 0, 0))
    s.text("9", 562.5, 45, 40, (0, 0, 0))


def game2_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s, 1304)
    for i in range(6):
        icon = ("game2/scuess.png", "game2/answering.png")[min(i, 1)] if i < 2 else "game2/noanswer.png"
        s.sprite(icon, *bar.local(0.75 * bar.w + 25 * i, 0.35 * bar.h))
    s.text("待点击的球: ", *bar.at(0.25, 0.57), 30)
    s.text("通关进度", *bar.at(0.85, 0.65), 24)
    s.sprite("main/pause.png", 45, 1248.62)
    spots = ((150, 300, "aa", "mask"), (420, 520, "cd", "right"), (600, 250, "fg", "mask"),
             (260, 760, "ja", None), (520, 880, "hb", None), (330, 420, "ee", "wrong"))
    for x, y, name, overlay in spots:
        s.sprite("game2/unit_%s.png" % name, x, y)
        if overlay == "mask":
            s.sprite("game2/unit_mask.png", x, y)
        elif overlay:
            s.sprite("game2/unit_%s.png" % overlay, x, y)
    text = "关注这些球"
    bh = s.load("game2/missionBg.png").height
    s.sprite("game2/missionBg.png", 375, 1067.2, size=(art.Art.text_width(text, 26) + 100, bh))
    s.text(text, 375, 1067.2, 26)


def game4_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s, 1304)
    top_progress(s, bar, 2, 8, 5)
    s.bar("game3/timeProgress.png", *bar.at(0.5, 0), 60, from_right=True)
    s.sprite("main/pause.png", 45, 1248.62)
    side = s.sprite("game4/side_view_bg.png", 375, 0.7 * 1334)
    top = s.sprite("game4/top_view_bg.png", 375, 0.3 * 1334)
    stack = ((10, "blue"), (8, "red"), (7, "yellow"), (5, "blue"), (4, "green"), (3, "purple"),
             (2, "aqua"), (1, "brown"))
    for i, (size, colour) in enumerate(stack):
        s.sprite("game4/%s_1_L.png" % colour, *side.local(0.5 * side.w, 0.4 * side.h + 30 * i),
                 scale=1.0, scale_x=size / 10.0)
    w, h = top.w, top.h
    points = ((w / 2 - 170, 0.75 * h), (w / 2 + 110, 0.75 * h), (w / 2 - 110, 0.35 * h),
              (w / 2 + 170, 0.35 * h))
    views = (((10, "blue", 1), (8, "red", 1), (5, "blue", 1), (3, "green", 1)),
             ((10, "blue", 1), (8, "red", 2), (5, "blue", 1), (3, "green", 1)),
             ((10, "blue", 1), (7, "yellow", 1), (4, "green", 1)),
             ((9, "purple", 1), (8, "red", 1), (2, "aqua", 1)))
    for (px, py), view in zip(points, views):
        for size, colour, style in view:
            s.sprite("game4/%s_%d_R.png" % (colour, style), *top.local(px, py), scale=size / 10.0)
    s.sprite("game4/answer_right.png", *top.local(w / 2, h))


def game5_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s)
    for i, icon in enumerate(("game1/scuess.png", "game1/answering.png", "game1/noanswer.png",
                              "game1/noanswer.png")):
        s.sprite(icon, *bar.local(0.8 * bar.w + 25 * i, 0.3 * bar.h))
    s.text("通关进度", *bar.at(0.85, 0.55), 24)
    s.bar("game3/timeProgress.png", *bar.at(0.5, 0), 50, from_right=True)
    s.sprite("main/pause.png", 45, 1248.62)
    s.sprite("game5/bg.png", 355.5, 639.1)
    board = [["a3", "b", "null", "c1"], ["c1_1", "l2_1", "c3_1", "l1"],
             ["null", "c2", "l1_1", "b"], ["a2", "l2", "c4_1", "a4"]]
    for r, row in enumerate(board):
        for c, code in enumerate(row):
            if code != "null":
                s.sprite("game5/%s.png" % code, 127.5 + 152 * c, 867.1 - 152 * r)
    text = "连接下边目标管道"
    bh = s.load("game1/missionBg.png").height
    s.sprite("game1/missionBg.png", 375, 1067.2, size=(art.Art.text_width(text, 26) + 60, bh))
    s.text(text, 375, 1067.2, 26)


def game6_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s)
    for i in range(7):
        s.sprite("game1/noanswer.png" if i else "game1/answering.png",
                 *bar.local(0.75 * bar.w + 25 * i, 0.3 * bar.h))
    s.text("通关进度", *bar.at(0.85, 0.55), 24)
    s.sprite("main/pause.png", 45, 1248.62)
    n = 6
    normal = s.load("game1/normal.png")
    px, py = int(normal.width + 5), int(normal.height + 5)
    x0 = int(375 - 0.5 * px - px * (n // 2 - 1))
    y0 = int(667 - 0.5 * py - py * (n // 2 - 1))
    faces = {(0, 2): "result", (4, 5): "result", (1, 1): "bomb", (3, 3): "bomb_an", (2, 4): "boom",
             (5, 0): "bomb"}
    trace = {(0, 2), (1, 2), (2, 2), (2, 3), (3, 3)}
    for i in range(n):
        for j in range(n):
            face = faces.get((i, j), "normal")
            s.sprite("game6/%s.png" % face, x0 + i * px, y0 + j * py,
                     opacity=155 / 255.0 if (i, j) in trace else 1.0)


def game7_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s, 1304)
    top_progress(s, bar, 3, 10, 6)
    s.bar("game3/timeProgress.png", *bar.at(0.5, 0), 80, from_right=True)
    s.sprite("main/pause.png", 45, 1248.62)
    import random
    rnd = random.Random(3)
    points = [(x, y) for x in (80, 200, 320, 440, 560, 680) for y in range(110, 1000, 110)]
    rnd.shuffle(points)
    names = ["r_b_1"] + ["r_b_2"] * 4 + ["s_b_1"] * 4 + ["r_g_1"] * 4 + ["p_b_1"] * 5
    for (x, y), name in zip(points, names):
        s.sprite("game7/%s.png" % name, x, y)
    s.sprite("game7/answer_right.png", 375, 0.6 * 1334)


def game9_screen(s):
    s.sprite("main/bg.png", 0, 0, anchor=(0, 0))
    bar = top_bar(s)
    top_progress(s, bar, 1, 5, 3)
    s.bar("game3/timeProgress.png", *bar.at(0.5, 0), 80, from_right=True)
    s.sprite("main/pause.png", 45, 1248.62)
    play = s.sprite("game9/g9_map_bg0.png", 375, 400.2)
    target = s.sprite("game9/g9_map_bg1.png", 187.5, 1000.5)
    n = 4
    cells = {(0, 0): "r", (1, 0): "lu", (1, 1): "d", (2, 0): "g9_unit", (3, 0): "u", (3, 1): "d",
             (0, 1): "u", (0, 2): "d"}
    unit = s.load("game9/g9_unit.png").width
    for board, label in ((play, True), (target, False)):
        c = board.w / n
        for (i, j), name in cells.items():
            img = name if label else "g9_unit"
            x, y = board.local((i + 0.5) * c, (j + 0.5) * c)
            s.sprite("game9/%s.png" % img, x, y, scale=c / unit)
            if label:
                s.text("%d,%d" % (i, j), x, y + 12, 60 * c / unit)
                s.text("1-2-%d" % (j + 1), x, y - 20, 60 * c / unit)
    s.sprite("game9/scuess.png", 375, 533.6)


def tint(img, rgb):
    """The engine's colour: channels multiplied."""
    r, g, b, a = img.split()
    r = r.point(lambda v: v * rgb[0] // 255)
    g = g.point(lambda v: v * rgb[1] // 255)
    b = b.point(lambda v: v * rgb[2] // 255)
    return Image.merge("RGBA", (r, g, b, a))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--res", default=os.path.join(REPO, "Resources"))
    ap.add_argument("--out", default="/tmp/mg_preview")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    faces = ["game1/green.png", "game1/normal.png", "game1/blue.png", "game1/yuan.png",
             "game1/normal.png", "game1/sanjiao.png", "game1/greenround.png", "game1/greenth.png"]
    jobs = [("map", map_screen), ("ready", ready_panel), ("pause", pause_panel),
            ("game1", lambda s: game1_screen(s, faces)),
            ("resultA", lambda s: result_card(s, "A")),
            ("resultB1", lambda s: result_card(s, "B1", "颜色混淆")),
            ("resultB2", lambda s: result_card(s, "B2", "数字排排坐")),
            ("game3_kind1", lambda s: game3_screen(s, 1)),
            ("game3_kind2", lambda s: game3_screen(s, 2)),
            ("game10", game10_screen), ("game2", game2_screen), ("game4", game4_screen),
            ("game5", game5_screen), ("game6", game6_screen), ("game7", game7_screen),
            ("game9", game9_screen)]
    for name, fn in jobs:
        s = Screen(args.res)
        try:
            fn(s)
        except FileNotFoundError as e:
            print("%s: skipped (%s)" % (name, e.filename))
            continue
        s.save(os.path.join(args.out, name + ".png"))
        print(os.path.join(args.out, name + ".png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
