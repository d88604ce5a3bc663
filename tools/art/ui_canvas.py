"""Supersampled canvas and mask helpers for the UI pictures.

A UI picture is designed in display units (one unit is about one pixel on a
360 x 640 screen). It is shipped at OUT pixels per unit so it stays sharp on
larger windows, and drawn SS times larger still, then shrunk with LANCZOS.

Shapes are built as 'L' masks (255 inside) and combined with union, cut and
intersect; a mask is then painted with a colour or a gradient.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from drawing import font, gradient, rgb

OUT = 2    # shipped pixels per display unit
SS = 4     # supersampling factor on top of OUT


class UiCanvas:
    """An RGBA picture of w x h display units, drawn at OUT * SS pixels per unit."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.s = OUT * SS
        self.size = (int(round(w * self.s)), int(round(h * self.s)))
        self.img = Image.new('RGBA', self.size, (0, 0, 0, 0))

    # -- masks ---------------------------------------------------------------
    def mask(self):
        return Mask(self)

    def empty(self):
        return Image.new('L', self.size, 0)

    # -- painting --------------------------------------------------------------
    def paint(self, mask, paint, opacity=1.0):
        """Composites a colour, a gradient spec or an RGBA image through a mask."""
        m = mask.m if isinstance(mask, Mask) else mask
        if isinstance(paint, Image.Image):
            layer = paint.copy()
        elif isinstance(paint, Grad):
            layer = paint.image(self)
        else:
            layer = Image.new('RGBA', self.size, rgb(paint))
        alpha = ImageChops.multiply(m, layer.getchannel('A'))
        if opacity < 1.0:
            alpha = alpha.point(lambda v: int(v * opacity))
        layer.putalpha(alpha)
        self.img.alpha_composite(layer)

    def shadow(self, mask, dx=0.0, dy=1.5, blur=1.5, alpha=0.45, colour=(0, 0, 0)):
        """A soft drop shadow of a shape, drawn before the shape."""
        m = mask.m if isinstance(mask, Mask) else mask
        off = shift(m, round(dx * self.s), round(dy * self.s))
        off = off.filter(ImageFilter.GaussianBlur(blur * self.s))
        self.paint(off, rgb(colour)[:3] + (255,), opacity=alpha)

    def erase(self, mask):
        """Clears the picture where the mask is set (holes)."""
        m = mask.m if isinstance(mask, Mask) else mask
        self.img.putalpha(ImageChops.subtract(self.img.getchannel('A'), m))

    def paste(self, rgba, x=0, y=0):
        """Composites a picture at (x, y) units; it must already be at canvas resolution."""
        self.img.alpha_composite(rgba, (int(round(x * self.s)), int(round(y * self.s))))

    def final(self):
        """The shipped picture: OUT pixels per unit."""
        return self.img.resize((int(round(self.w * OUT)), int(round(self.h * OUT))), Image.LANCZOS)


class Grad:
    """A linear gradient across a box of the canvas (units), for UiCanvas.paint."""

    def __init__(self, stops, box=None, angle=90):
        self.stops, self.box, self.angle = stops, box, angle

    def image(self, c):
        a = math.radians(self.angle)
        ca, sa = math.cos(a), math.sin(a)
        W, H = c.w, c.h
        proj = [x * ca + y * sa for x, y in ((0, 0), (W, 0), (0, H), (W, H))]
        lo, hi = min(proj), max(proj)
        x0, y0, x1, y1 = self.box if self.box else (0, 0, W, H)
        bproj = [x * ca + y * sa for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
        blo, bhi = min(bproj), max(bproj)
        span = max(1e-6, hi - lo)
        stops = [((blo + p * (bhi - blo) - lo) / span, col) for p, col in self.stops]
        return gradient(c.size, stops, self.angle)


class Mask:
    """An 'L' mask in display units: draw with fill 255 to add, fill 0 to cut."""

    def __init__(self, c, m=None):
        self.c = c
        self.s = c.s
        self.m = m if m is not None else Image.new('L', c.size, 0)
        self.d = ImageDraw.Draw(self.m)

    def copy(self):
        return Mask(self.c, self.m.copy())

    # -- shapes ----------------------------------------------------------------
    def _b(self, b):
        s = self.s
        return [b[0] * s, b[1] * s, b[2] * s - 1, b[3] * s - 1]

    def rrect(self, b, r, fill=255):
        self.d.rounded_rectangle(self._b(b), radius=max(0, r * self.s), fill=fill)
        return self

    def rect(self, b, fill=255):
        self.d.rectangle(self._b(b), fill=fill)
        return self

    def circle(self, cx, cy, r, fill=255):
        s = self.s
        self.d.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=fill)
        return self

    def ellipse(self, cx, cy, rx, ry, rot=0.0, fill=255):
        self.poly(ellipse_points(cx, cy, rx, ry, rot), fill)
        return self

    def ring(self, cx, cy, r, width, fill=255):
        """A circle outline of the given stroke width centred on radius r."""
        s = self.s
        ro = r + width / 2.0
        self.d.ellipse([(cx - ro) * s, (cy - ro) * s, (cx + ro) * s, (cy + ro) * s], outline=fill,
                       width=int(round(width * s)))
        return self

    def poly(self, pts, fill=255):
        self.d.polygon([(x * self.s, y * self.s) for x, y in pts], fill=fill)
        return self

    def line(self, pts, width, fill=255, caps=True):
        s = self.s
        p = [(x * s, y * s) for x, y in pts]
        w = int(round(width * s))
        self.d.line(p, fill=fill, width=w, joint='curve')
        if caps:
            r = w / 2.0
            for x, y in (p[0], p[-1]):
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)
        return self

    def arc(self, cx, cy, r, start, end, width, fill=255, caps=True):
        """Arc band in degrees, clockwise on screen from +x (y grows downwards)."""
        hw = width / 2.0
        outer = arc_points(cx, cy, r + hw, start, end)
        inner = arc_points(cx, cy, r - hw, start, end)
        self.poly(outer + inner[::-1], fill)
        if caps:
            for a in (start, end):
                ra = math.radians(a)
                self.circle(cx + r * math.cos(ra), cy + r * math.sin(ra), hw, fill)
        return self

    def text(self, text, font, cx, cy, fit=None, size=None, fill=255):
        """A glyph run centred on (cx, cy) by its ink, fitted into `fit` = (w, h) units or at `size` em."""
        ink = glyph_ink(text, font, self.s, fit=fit, size=size)
        tmp = Image.new('L', self.m.size, 0)
        tmp.paste(ink, (int(round(cx * self.s - ink.width / 2.0)), int(round(cy * self.s - ink.height / 2.0))))
        if fill:
            self.m = ImageChops.lighter(self.m, tmp)
        else:
            self.m = ImageChops.subtract(self.m, tmp)
        self.d = ImageDraw.Draw(self.m)
        return self

    # -- combining -------------------------------------------------------------
    def add(self, other):
        self.m = ImageChops.lighter(self.m, _m(other))
        self.d = ImageDraw.Draw(self.m)
        return self

    def cut(self, other):
        self.m = ImageChops.subtract(self.m, _m(other))
        self.d = ImageDraw.Draw(self.m)
        return self

    def keep(self, other):
        self.m = ImageChops.multiply(self.m, _m(other))
        self.d = ImageDraw.Draw(self.m)
        return self

    def grown(self, units):
        return Mask(self.c, dilate_round(self.m, units * self.s))

    def shrunk(self, units):
        inv = ImageChops.invert(self.m)
        return Mask(self.c, ImageChops.invert(dilate_round(inv, units * self.s)))

    def outline(self, units):
        """The band of the given width just outside the shape."""
        return self.grown(units).cut(self)

    def blurred(self, units):
        return Mask(self.c, self.m.filter(ImageFilter.GaussianBlur(units * self.s)))

    def moved(self, dx, dy):
        return Mask(self.c, shift(self.m, round(dx * self.s), round(dy * self.s)))

    def scaled(self, factor):
        return Mask(self.c, self.m.point(lambda v: int(v * factor)))


def _m(x):
    return x.m if isinstance(x, Mask) else x


def shift(mask, dx, dy):
    """The mask moved by (dx, dy) pixels; what leaves the picture is dropped (no wrap-around)."""
    out = Image.new(mask.mode, mask.size, 0)
    out.paste(mask, (int(dx), int(dy)))
    return out


def dilate_round(mask, px):
    """Grows a mask by px pixels with a round pen (union of shifted copies)."""
    px = float(px)
    if px <= 0.5:
        return mask
    out = mask
    rings = max(1, int(math.ceil(px / 6.0)))
    for k in range(1, rings + 1):
        r = px * k / rings
        n = max(8, int(math.ceil(2 * math.pi * r / 4.0)))
        for i in range(n):
            a = 2 * math.pi * i / n
            out = ImageChops.lighter(out, shift(mask, round(r * math.cos(a)), round(r * math.sin(a))))
    return out


def arc_points(cx, cy, r, start, end):
    steps = max(8, int(abs(end - start) / 3))
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def ellipse_points(cx, cy, rx, ry, rot=0.0, n=72):
    a0 = math.radians(rot)
    ca, sa = math.cos(a0), math.sin(a0)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def glyph_ink(text, font_key, scale, fit=None, size=None):
    """The glyph run as an 'L' picture cropped to its ink, at `scale` pixels per unit.

    Either `fit` = (w, h) units (the ink is scaled to fit inside) or `size` (em in units).
    """
    if size is None:
        probe = _ink(text, font_key, 200 * scale)
        px = 200 * scale * min(fit[0] * scale / probe.width, fit[1] * scale / probe.height)
    else:
        px = size * scale
    return _ink(text, font_key, px)


def _ink(text, font_key, px):
    f = font(font_key, px)
    left, top, right, bottom = f.getbbox(text, anchor='ls')
    pad = 4
    img = Image.new('L', (int(right - left) + 2 * pad, int(bottom - top) + 2 * pad), 0)
    ImageDraw.Draw(img).text((pad - left, pad - top), text, font=f, fill=255, anchor='ls')
    bb = img.getbbox()
    return img.crop(bb) if bb else img
