"""Pieces several images share: buttons, marks, icons, backgrounds."""
import random

from PIL import Image, ImageChops

import palette as P
from art import Art, darker, lighter, rgba


def fade_ends(img, frac):
    """Fade an image's alpha to zero towards its left and right ends (frac of the width each)."""
    w, h = img.size
    ramp = Image.new("L", (w, 1), 0)
    edge = max(1, int(w * frac))
    for x in range(w):
        t = min(1.0, x / edge, (w - 1 - x) / edge)
        ramp.putpixel((x, 0), int(255 * max(0.0, t)))
    ramp = ramp.resize((w, h))
    img.putalpha(ImageChops.multiply(img.getchannel("A"), ramp))
    return img


def pill_button(w, h, top, bottom, lip, caption=None, caption_size=None, text=P.WHITE,
                radius=None):
    """A raised rounded button: darker lip below, gradient face, soft gloss."""
    a = Art(w, h)
    r = h / 2 - 4 if radius is None else radius
    face = (4, 3, w - 4, h - 9)
    a.rrect((4, 8, w - 4, h - 2), r, lip, shadow=(0, 2, 2.5, P.SOFT_SHADOW))
    a.rrect(face, r, ("vgrad", top, bottom))
    gloss = (face[0] + 10, face[1] + 4, face[2] - 10, face[1] + (face[3] - face[1]) * 0.45)
    a.rrect(gloss, (gloss[3] - gloss[1]) / 2, ("vgrad", (255, 255, 255, 90), (255, 255, 255, 10)))
    if caption:
        size = caption_size or int(h * 0.42)
        cy = (face[1] + face[3]) / 2 + 1
        a.text(w / 2, cy, caption, size, text, shadow=(0, 1.5, 1, (0, 0, 0, 60)))
    return a


def round_icon_button(size, face, icon_fn, shadow=True):
    """A round button (white disc by default) with an icon drawn by icon_fn(art, cx, cy, r)."""
    a = Art(size, size)
    c = size / 2
    r = size / 2 - 3
    a.circle(c, c - 1, r, face, shadow=(0, 2, 2, P.SHADOW) if shadow else None)
    a.ring(c, c - 1, r, r - 2.5, (255, 255, 255, 120))
    icon_fn(a, c, c - 1, r)
    return a


def back_arrow(a, cx, cy, r, colour=P.PANEL):
    """A left-pointing arrow centred on cx, cy within radius r."""
    s = r * 0.5
    a.stroke([(cx + s * 0.9, cy), (cx - s * 0.8, cy)], r * 0.2, colour)
    a.stroke([(cx - s * 0.1, cy - s * 0.75), (cx - s * 0.85, cy), (cx - s * 0.1, cy + s * 0.75)],
             r * 0.2, colour)


def check_mark(a, cx, cy, s, width, colour):
    a.stroke([(cx - s * 0.55, cy + s * 0.02), (cx - s * 0.15, cy + s * 0.42),
              (cx + s * 0.6, cy - s * 0.45)], width, colour)


def cross_mark(a, cx, cy, s, width, colour):
    a.stroke([(cx - s * 0.45, cy - s * 0.45), (cx + s * 0.45, cy + s * 0.45)], width, colour)
    a.stroke([(cx + s * 0.45, cy - s * 0.45), (cx - s * 0.45, cy + s * 0.45)], width, colour)


def _badge_disc(size, ring, fill, ring_colour=P.WHITE, ring_shadow=None, ring_width=0.06):
    """A filled disc inside an optional white ring; returns the art, its centre and inner radius."""
    a = Art(size, size)
    c = size / 2
    r = size / 2 - 2
    if ring:
        if ring_shadow:
            a.circle(c, c, r, ring_colour, shadow=ring_shadow)
        else:
            a.circle(c, c, r, ring_colour)
        r -= max(2, size * ring_width)
    a.circle(c, c, r, fill)
    return a, c, r


def badge_right(size, ring=True):
    """A green disc with a white tick (a right answer)."""
    a, c, r = _badge_disc(size, ring, ("vgrad", lighter(P.GREEN, 0.15), P.GREEN_DARK),
                          ring_shadow=(0, 1.5, 1.5, P.SOFT_SHADOW))
    check_mark(a, c, c, r * 1.05, max(2, r * 0.28), P.WHITE)
    return a


def badge_wrong(size, ring=True):
    """A red disc with a white cross (a wrong answer)."""
    a, c, r = _badge_disc(size, ring, ("vgrad", lighter(P.RED, 0.15), P.RED_DARK),
                          ring_shadow=(0, 1.5, 1.5, P.SOFT_SHADOW))
    cross_mark(a, c, c, r * 1.05, max(2, r * 0.28), P.WHITE)
    return a


def badge_pending(size, ring=True):
    """A grey disc (not answered yet)."""
    a, _, _ = _badge_disc(size, ring, ("vgrad", (176, 190, 200), (140, 156, 170)),
                          ring_colour=(255, 255, 255, 200), ring_width=0.08)
    return a


def badge_current(size, ring=True):
    """A yellow disc with a white dot (being answered)."""
    a, c, r = _badge_disc(size, ring, ("vgrad", lighter(P.YELLOW, 0.2), P.GOLD), ring_width=0.08)
    a.circle(c, c, r * 0.38, P.WHITE)
    return a


def bokeh_background(w, h, top, bottom, seed, count=18, alpha=(8, 18)):
    """A vertical gradient with a few large, faint light circles."""
    a = Art(w, h)
    a.rrect((0, 0, w, h), 0, ("vgrad", top, bottom))
    rnd = random.Random(seed)
    for _ in range(count):
        r = rnd.uniform(40, 160)
        x = rnd.uniform(-40, w + 40)
        y = rnd.uniform(-40, h + 40)
        a.circle(x, y, r, (255, 255, 255, rnd.randint(*alpha)))
    return a


def trophy(a, cx, cy, s):
    """A gold cup with a star, about 2 s wide and 2 s tall, centred on cx, cy."""
    gold = ("vgrad", lighter(P.GOLD, 0.35), P.GOLD_DARK)
    # handles
    for side in (-1, 1):
        hx = cx + side * s * 0.62
        a.ring(hx, cy - s * 0.38, s * 0.34, s * 0.2, P.GOLD_DARK)
    # bowl
    a.poly([(cx - s * 0.72, cy - s * 0.85), (cx + s * 0.72, cy - s * 0.85),
            (cx + s * 0.62, cy - s * 0.2), (cx + s * 0.3, cy + s * 0.18),
            (cx - s * 0.3, cy + s * 0.18), (cx - s * 0.62, cy - s * 0.2)], gold)
    a.ellipse((cx - s * 0.72, cy - s * 0.95, cx + s * 0.72, cy - s * 0.75), lighter(P.GOLD, 0.5))
    # stem and base
    a.rrect((cx - s * 0.12, cy + s * 0.12, cx + s * 0.12, cy + s * 0.55), 2, P.GOLD_DARK)
    a.rrect((cx - s * 0.42, cy + s * 0.5, cx + s * 0.42, cy + s * 0.68), s * 0.06, gold)
    a.rrect((cx - s * 0.55, cy + s * 0.66, cx + s * 0.55, cy + s * 0.9), s * 0.08,
            ("vgrad", darker(P.BROWN, 0.0), darker(P.BROWN, 0.25)))
    a.star(cx, cy - s * 0.42, s * 0.28, P.WHITE)


def padlock(a, cx, cy, s, colour):
    """A small padlock, about 1.4 s wide."""
    a.ring(cx, cy - s * 0.35, s * 0.48, s * 0.3, colour)
    a.rrect((cx - s * 0.7, cy - s * 0.3, cx + s * 0.7, cy + s * 0.75), s * 0.2, colour)
    a.circle(cx, cy + s * 0.15, s * 0.16, (255, 255, 255, 200))


def empty_star(a, cx, cy, r):
    a.star(cx, cy, r, (120, 130, 150, 150))
    a.star(cx, cy, r * 0.62, (255, 255, 255, 210), r_in=r * 0.62 * 0.47)


def gold_star(a, cx, cy, r):
    a.star(cx, cy, r, P.GOLD_DARK, shadow=(0, 1, 1, P.SOFT_SHADOW))
    a.star(cx, cy - r * 0.04, r * 0.78, ("vgrad", lighter(P.YELLOW, 0.4), P.GOLD),
           r_in=r * 0.78 * 0.47)


def dark_card(w, h, radius, edge=True):
    """The deep teal card of the pause panel, the banner and the result card."""
    a = Art(w, h)
    pad = 6
    a.rrect((pad, pad - 2, w - pad, h - pad), radius, ("vgrad", lighter(P.PANEL, 0.1), P.PANEL_DARK),
            shadow=(0, 3, 3, P.SHADOW))
    if edge:
        a.rrect_frame((pad, pad - 2, w - pad, h - pad), radius, 3, rgba(P.PANEL_EDGE, 200))
    return a
