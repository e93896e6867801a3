"""Drawing helpers shared by every asset module.

Images are drawn at SS times their final size and scaled down once, which gives
smooth edges without any antialiasing support from ImageDraw. Every primitive is
drawn on its own small layer and alpha-composited, so translucent fills blend
instead of replacing what is under them. Coordinates are final pixels, origin
top-left (Pillow's), floats allowed.
"""
import math
import subprocess

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4
FALLBACK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

_font_path = None
_font_cache = {}


def font_path():
    """The CJK font the labels use, found through fontconfig once."""
    global _font_path
    if _font_path is None:
        _font_path = FALLBACK_FONT
        try:
            out = subprocess.run(
                ["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"],
                capture_output=True, text=True, timeout=10, check=False)
            found = out.stdout.strip()
            if out.returncode == 0 and found.endswith((".ttc", ".ttf", ".otf")):
                _font_path = found
        except (OSError, subprocess.SubprocessError):
            pass
    return _font_path


def font(size_px):
    key = int(round(size_px * SS))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(font_path(), key, index=0)
    return _font_cache[key]


def rgba(c, a=None):
    if len(c) == 4:
        return tuple(c) if a is None else (c[0], c[1], c[2], a)
    return (c[0], c[1], c[2], 255 if a is None else a)


def mix(c1, c2, t):
    """Linear blend of two colours, t = 0 gives c1; RGBA when either has alpha."""
    if len(c1) == 4 or len(c2) == 4:
        a, b = rgba(c1), rgba(c2)
    else:
        a, b = tuple(c1[:3]), tuple(c2[:3])
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def lighter(c, t):
    return mix(c[:3], (255, 255, 255), t)


def darker(c, t):
    return mix(c[:3], (0, 0, 0), t)


class Art:
    """One image being drawn."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = int(w), int(h)
        self.img = Image.new("RGBA", (self.w * SS, self.h * SS), rgba(fill))

    # ---- low level -------------------------------------------------------
    def _box(self, box, pad=0.0):
        """Integer supersampled bbox (with padding) of a final-pixel box."""
        x0, y0, x1, y1 = box
        return (int(math.floor((x0 - pad) * SS)), int(math.floor((y0 - pad) * SS)),
                int(math.ceil((x1 + pad) * SS)) + 1, int(math.ceil((y1 + pad) * SS)) + 1)

    def _mask(self, box, pad, draw_fn):
        """An L mask covering box+pad, drawn by draw_fn(draw, ox, oy) in SS pixels."""
        bx0, by0, bx1, by1 = self._box(box, pad)
        mask = Image.new("L", (max(1, bx1 - bx0), max(1, by1 - by0)), 0)
        draw_fn(ImageDraw.Draw(mask), bx0, by0)
        return mask, (bx0, by0)

    def _composite(self, layer, origin):
        ox, oy = origin
        # clip to the canvas; alpha_composite refuses negative destinations
        sx0, sy0 = max(0, -ox), max(0, -oy)
        dx0, dy0 = max(0, ox), max(0, oy)
        w = min(layer.width - sx0, self.img.width - dx0)
        h = min(layer.height - sy0, self.img.height - dy0)
        if w <= 0 or h <= 0:
            return
        if (sx0, sy0, w, h) != (0, 0, layer.width, layer.height):
            layer = layer.crop((sx0, sy0, sx0 + w, sy0 + h))
        self.img.alpha_composite(layer, (dx0, dy0))

    # ---- shapes as masks ---------------------------------------------------
    @staticmethod
    def _rr(box, r):
        def fn(d, ox, oy):
            x0, y0, x1, y1 = box
            rr = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
            d.rounded_rectangle((x0 * SS - ox, y0 * SS - oy, x1 * SS - ox - 1, y1 * SS - oy - 1),
                                radius=int(rr * SS), fill=255)
        return fn

    @staticmethod
    def _el(box):
        def fn(d, ox, oy):
            x0, y0, x1, y1 = box
            d.ellipse((x0 * SS - ox, y0 * SS - oy, x1 * SS - ox - 1, y1 * SS - oy - 1), fill=255)
        return fn

    @staticmethod
    def _poly(points):
        def fn(d, ox, oy):
            d.polygon([(x * SS - ox, y * SS - oy) for x, y in points], fill=255)
        return fn

    @staticmethod
    def _stroke(points, width, closed=False):
        def fn(d, ox, oy):
            pts = [(x * SS - ox, y * SS - oy) for x, y in points]
            if closed:
                pts = pts + [pts[0]]
            d.line(pts, fill=255, width=max(1, int(round(width * SS))), joint="curve")
            rad = width * SS / 2
            for x, y in (pts if not closed else pts[:-1]):
                d.ellipse((x - rad, y - rad, x + rad, y + rad), fill=255)
        return fn

    @staticmethod
    def _pie(box, start, end):
        def fn(d, ox, oy):
            x0, y0, x1, y1 = box
            d.pieslice((x0 * SS - ox, y0 * SS - oy, x1 * SS - ox - 1, y1 * SS - oy - 1),
                       start, end, fill=255)
        return fn

    @staticmethod
    def bbox_of(points, pad=0.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)

    def shape(self, kind, geom, paint, shadow=None, **kw):
        """Draw one shape. kind: 'rrect' (box, r=), 'ellipse' (box), 'poly' (points),
        'stroke' (points, width=), 'pie' (box, start=, end=).
        paint: colour, or ('vgrad', top, bottom), or ('hgrad', left, right).
        shadow: (dx, dy, blur, colour-with-alpha) drawn first."""
        if kind == "rrect":
            box, fn = geom, self._rr(geom, kw.get("r", 0))
        elif kind == "ellipse":
            box, fn = geom, self._el(geom)
        elif kind == "poly":
            box, fn = self.bbox_of(geom), self._poly(geom)
        elif kind == "stroke":
            wdt = kw.get("width", 1)
            box, fn = self.bbox_of(geom, wdt), self._stroke(geom, wdt, kw.get("closed", False))
        elif kind == "pie":
            box, fn = geom, self._pie(geom, kw["start"], kw["end"])
        else:
            raise ValueError(kind)
        if shadow:
            dx, dy, blur, col = shadow
            sbox = (box[0] + dx, box[1] + dy, box[2] + dx, box[3] + dy)

            def sfn(d, ox, oy, fn=fn):
                fn(d, ox - int(dx * SS), oy - int(dy * SS))
            mask, origin = self._mask(sbox, blur * 2 + 2, sfn)
            if blur > 0:
                mask = mask.filter(ImageFilter.GaussianBlur(blur * SS))
            self._fill_mask(mask, origin, col)
        mask, origin = self._mask(box, 1, fn)
        self._fill_mask(mask, origin, paint)
        return mask, origin

    def _fill_mask(self, mask, origin, paint):
        if isinstance(paint, tuple) and paint and isinstance(paint[0], str):
            layer = gradient(mask.size, paint[0], paint[1], paint[2])
        elif isinstance(paint, Image.Image):
            layer = paint
        else:
            layer = Image.new("RGBA", mask.size, rgba(paint))
        a = layer.getchannel("A")
        layer = layer.copy()
        layer.putalpha(ImageChops.multiply(a, mask))
        self._composite(layer, origin)

    # ---- conveniences --------------------------------------------------------
    def rrect(self, box, r, paint, shadow=None):
        return self.shape("rrect", box, paint, shadow, r=r)

    def ellipse(self, box, paint, shadow=None):
        return self.shape("ellipse", box, paint, shadow)

    def circle(self, cx, cy, r, paint, shadow=None):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r), paint, shadow)

    def poly(self, points, paint, shadow=None):
        return self.shape("poly", points, paint, shadow)

    def stroke(self, points, width, paint, closed=False, shadow=None):
        return self.shape("stroke", points, paint, shadow, width=width, closed=closed)

    def pie(self, box, start, end, paint):
        return self.shape("pie", box, paint, start=start, end=end)

    def ring(self, cx, cy, r_out, r_in, paint):
        """An annulus: outer disc minus inner disc."""
        box = (cx - r_out, cy - r_out, cx + r_out, cy + r_out)
        outer, origin = self._mask(box, 1, self._el(box))
        inner, _ = self._mask(box, 1, self._el((cx - r_in, cy - r_in, cx + r_in, cy + r_in)))
        self._fill_mask(ImageChops.subtract(outer, inner), origin, paint)

    def rrect_frame(self, box, r, width, paint):
        """The outline band of a rounded rectangle, `width` thick, inside box."""
        x0, y0, x1, y1 = box
        outer, origin = self._mask(box, 1, self._rr(box, r))
        ib = (x0 + width, y0 + width, x1 - width, y1 - width)
        inner, _ = self._mask(box, 1, self._rr(ib, max(0, r - width)))
        self._fill_mask(ImageChops.subtract(outer, inner), origin, paint)

    def star(self, cx, cy, r_out, paint, r_in=None, points=5, rot=-90, shadow=None):
        r_in = r_out * 0.47 if r_in is None else r_in
        pts = []
        for i in range(points * 2):
            ang = math.radians(rot + i * 180.0 / points)
            rad = r_out if i % 2 == 0 else r_in
            pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))
        return self.poly(pts, paint, shadow)

    def text(self, cx, cy, s, size, paint, anchor="mm", stroke=0, stroke_fill=None,
             shadow=None):
        """Text centred (by default) on cx, cy; size in final pixels."""
        f = font(size)
        layer_w = int((len(s) + 2) * size * SS * 1.2 + stroke * SS * 4)
        layer_h = int(size * SS * 2.4 + stroke * SS * 4)
        origin = (int(cx * SS - layer_w / 2), int(cy * SS - layer_h / 2))

        def draw_into(img, col, dx=0, dy=0):
            d = ImageDraw.Draw(img)
            d.text((layer_w / 2 + dx * SS, layer_h / 2 + dy * SS), s, font=f, fill=rgba(col),
                   anchor=anchor, stroke_width=int(stroke * SS),
                   stroke_fill=rgba(stroke_fill) if stroke_fill else None)

        if shadow:
            dx, dy, blur, col = shadow
            sh = Image.new("RGBA", (layer_w, layer_h), (0, 0, 0, 0))
            draw_into(sh, col, dx, dy)
            if blur > 0:
                sh = sh.filter(ImageFilter.GaussianBlur(blur * SS))
            self._composite(sh, origin)
        layer = Image.new("RGBA", (layer_w, layer_h), (0, 0, 0, 0))
        draw_into(layer, paint)
        self._composite(layer, origin)

    @staticmethod
    def text_width(s, size):
        return font(size).getlength(s) / SS

    def paste(self, other, x, y, scale=1.0, opacity=1.0):
        """Composite another Art (or a final-size image) with its top-left at x, y."""
        src = other.img if isinstance(other, Art) else other.resize(
            (other.width * SS, other.height * SS), Image.LANCZOS)
        if scale != 1.0:
            src = src.resize((max(1, int(src.width * scale)), max(1, int(src.height * scale))),
                             Image.LANCZOS)
        if opacity < 1.0:
            src = src.copy()
            src.putalpha(src.getchannel("A").point(lambda v: int(v * opacity)))
        self._composite(src, (int(round(x * SS)), int(round(y * SS))))

    def paste_centred(self, other, cx, cy, scale=1.0, opacity=1.0):
        w = (other.w if isinstance(other, Art) else other.width) * scale
        h = (other.h if isinstance(other, Art) else other.height) * scale
        self.paste(other, cx - w / 2, cy - h / 2, scale, opacity)

    def image(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def gradient(size, kind, c0, c1):
    """An RGBA image of `size` filled with a linear gradient from c0 to c1."""
    w, h = size
    c0, c1 = rgba(c0), rgba(c1)
    if kind == "vgrad":
        ramp = Image.linear_gradient("L").resize((1, 256)).resize((w, h), Image.BILINEAR)
    elif kind == "hgrad":
        ramp = Image.linear_gradient("L").rotate(90, expand=True).transpose(
            Image.FLIP_LEFT_RIGHT).resize((256, 1)).resize((w, h), Image.BILINEAR)
    else:
        raise ValueError(kind)
    a = Image.new("RGBA", (w, h), c0)
    b = Image.new("RGBA", (w, h), c1)
    return Image.composite(b, a, ramp)

